/*
 * Keeps a run going past failed cases and sums it up at the end. Require throws a Fault, which
 * RunCase catches, counts and prints, so the next case can follow. A hang cannot be caught that
 * way, so an alarm ends the whole program. Finish turns the count of faults into the exit status.
 */
#include "soak/Report.h"

#include "platform/base/Log.h"

#include <csignal>
#include <iostream>
#include <span>

#include <unistd.h>

namespace Orvanel::Soak {
namespace {

/// Far more than any case takes under the sanitizers on a busy machine.
constexpr unsigned HangSeconds = 600;
constexpr int LogLinesShown = 5;

void EndHungCase(int /*signal*/) {
    constexpr std::string_view Message = "FAULT: the case hangs\n";
    // A signal handler may call write and _exit, but not use std::cout.
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, Message.data(), Message.size());
    ::_exit(EXIT_FAILURE);
}

} // namespace

void Require(bool promise, const std::string& complaint) {
    if (!promise) {
        throw Fault(complaint);
    }
}

void Report::RunCase(std::uint32_t seed, const std::string& title, const std::function<void()>& play) {
    std::cout << "seed " << seed << ": " << title << std::endl;
    const Log::Capture log;
    std::signal(SIGALRM, EndHungCase);
    ::alarm(HangSeconds);
    try {
        play();
    } catch (const std::exception& failure) {
        ++m_Faults;
        std::cout << "FAULT with seed " << seed << ": " << failure.what() << '\n';
        // span::last must not be asked for more lines than there are.
        for (const std::string& line :
             std::span(log.Lines).last(std::min<std::size_t>(log.Lines.size(), LogLinesShown))) {
            std::cout << "    " << line << '\n';
        }
    }
    ::alarm(0);
}

int Report::Finish() const {
    for (const auto& [figure, amount] : m_Figures) {
        std::cout << fmt::format("{:>10}  {}\n", amount, figure);
    }
    std::cout << fmt::format("{:>10}  faults", m_Faults) << std::endl;
    return m_Faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Orvanel::Soak
