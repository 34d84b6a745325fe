// Lines from a file descriptor, without ever waiting for them.
#pragma once

#include <optional>
#include <string>

namespace Engine {

class LineReader {
public:
    explicit LineReader(int descriptor) : _descriptor(descriptor) {}

    // The next whole line that has come, without its line break. The end of the input ends a line too.
    std::optional<std::string> Next();

private:
    void Fill();

    int _descriptor;
    std::string _buffer;
    bool _ended = false;
};

}  // namespace Engine
