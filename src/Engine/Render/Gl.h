// Helpers for the code of this folder that speaks OpenGL ES 3. Main thread only, with the context current.
#pragma once

#include <string_view>

namespace Engine::Gl {

// The sources come without "#version" and precision lines. Throws with the compiler's message.
unsigned BuildProgram(std::string_view vertexSource, std::string_view fragmentSource);

// Adds to the frame's statistics.
void CountDrawCall(int triangles);

// Starts at 1 and changes when the context is given up. Names that were made under another number are void.
int ContextNumber();

}  // namespace Engine::Gl
