#include <iostream>

#include "App/Launch.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/MainLoop.h"
#include "drive/Protocol.h"

namespace {

bool IsOver() {
    return Engine::Application::IsQuitRequested() || Engine::QuitSignalCame();
}

void Serve(const App::Options& options) {
    Drive::Driver driver(options);
    for (std::string line; !IsOver() && std::getline(std::cin, line);) {
        const Engine::Json answer = Drive::Execute(driver, line);
        // Whoever reads the last answer may rely on the data folder being written and free.
        if (IsOver()) driver.Quit();
        std::cout << Engine::ToJsonText(answer) << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    return App::Launch(App::Program::Harness, argc, argv, Serve);
}
