// The Java classes behind the bridge. Define them while installing; their methods run on whichever thread calls.
//
//     DefineJavaClass("com.example.Vibrator").Add("shake", [](std::int64_t milliseconds, int strength) { return true;
//     });
#pragma once

#include <string>

#include "Device/Java.h"

namespace StandIns {

// The table of the class's static methods, empty: an earlier definition is dropped, so a test can put in its own.
// A constructor is the method Java::Class::Constructor, and returns a MakeJavaObject.
Device::Java::Methods& DefineJavaClass(const std::string& name);

// An object with these instance methods. Its state is what they capture.
Device::Java::Object MakeJavaObject(Device::Java::Methods methods);

// Provides the virtual machine. Install does this.
void InstallJava();

}  // namespace StandIns
