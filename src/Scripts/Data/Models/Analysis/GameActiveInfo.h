#pragma once

namespace Quillmere::Scripts::Data::Models::Analysis {

// The wins of the running process. Never stored.
struct GameActiveInfo {
    void Reset() { *this = {}; }

    int PassLevel = 0;
    // Wins since the last click on restart, of levels that were never restarted.
    int WinLevel = 0;
};

}  // namespace Quillmere::Scripts::Data::Models::Analysis
