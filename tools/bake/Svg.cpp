/*
 * Runs rsvg-convert as a child process and decodes the PNG it writes into RGBA pixels. The drawing
 * goes in, and the picture and any messages come out, through three in-memory files that serve as
 * the child's standard streams. The child is waited for before its output is read, and a failed
 * run becomes an exception that carries its messages.
 */
#include "bake/Svg.h"

#include <array>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <spawn.h>
#include <stb_image.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Strings.h"

namespace Bake {
namespace {

// A file in memory. Unlike a pipe it never fills up, so a child can be run to its end before anything is read.
class Stream {
public:
    explicit Stream(std::string_view content = {}) : _descriptor(memfd_create("bake", MFD_CLOEXEC)) {
        // pwrite leaves the file offset at 0, where the child starts to read. It also returns -1
        // if memfd_create failed, so one check covers both.
        if (pwrite(_descriptor, content.data(), content.size(), 0) != std::ssize(content)) {
            throw std::system_error(errno, std::generic_category(), "cannot make a file in memory");
        }
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { close(_descriptor); }

    int Descriptor() const { return _descriptor; }

    std::string Content() const {
        // The child's writes have moved the offset it shares with this descriptor, so pread names
        // its own start.
        std::string content(lseek(_descriptor, 0, SEEK_END), '\0');
        content.resize(std::max<ssize_t>(0, pread(_descriptor, content.data(), content.size(), 0)));
        return content;
    }

private:
    int _descriptor;
};

std::string ConvertToPng(std::string_view svg, float scale) {
    const Stream input(svg), output, errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Copies made by dup2 lose the close-on-exec flag, so they outlast the exec while the
    // originals close.
    posix_spawn_file_actions_adddup2(&actions, input.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.Descriptor(), STDERR_FILENO);

    std::string program = "rsvg-convert";
    std::string zoom = "--zoom=" + Engine::Strings::ToText(scale);
    const std::array<char*, 3> arguments{program.data(), zoom.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + program);

    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    // The raw status is nonzero for a failing exit code and for a signal alike, and stays -1 if
    // waitpid itself fails.
    if (status != 0)
        throw std::runtime_error(program + " failed: " + std::string(Engine::Strings::Trim(errors.Content())));
    return output.Content();
}

}  // namespace

Picture RasteriseSvg(std::string_view svg, float scale) {
    const std::string png = ConvertToPng(svg, scale);
    Picture picture;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                              &picture.width, &picture.height, nullptr, 4),
        stbi_image_free);
    if (!pixels) throw std::runtime_error("rsvg-convert gave no picture");
    // Starting from size_t keeps the product out of int arithmetic.
    picture.pixels.assign(pixels.get(), pixels.get() + std::size_t{4} * picture.width * picture.height);
    return picture;
}

}  // namespace Bake
