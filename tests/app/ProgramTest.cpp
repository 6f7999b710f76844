/*
 * Runs the built programs through a shell and judges them as a user would, by exit status and by
 * the lines that they print. Each test works in a temporary folder, to which the paths in its
 * commands are relative. The cases cover refusing to start, answering without a display, and
 * quitting on a signal with the game saved.
 */
#include "app/DataFolderLock.h"
#include "platform/backend/sqlite/SaveFile.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Orvanel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Program, WhatKeepsItFromRunningIsOneLineAndAFailure) {
    const TempFolder folder;
    // Held until the test ends, so that both commands that name "busy" find the folder taken.
    const DataFolderLock otherGame(folder.PathOf("busy"));
    // A plain file where a folder is needed, so that nothing can be created at "file/below".
    folder.Write("file", "");
    const std::filesystem::path missingMedal =
        std::filesystem::canonical(folder.Path()) / "copy/assets/art/leaderboard/medal-gold.svg";
    // Each command is paired with a part of its complaint. All of them run in the one folder, in
    // this order, so what a command leaves there, such as "moved" or "copy", is still there for
    // the next.
    const std::pair<std::string, std::string> cases[] = {
        {"orvanel", "no display"},
        {"SDL_VIDEODRIVER= timeout 60 orvanel", "no display"},
        {"WAYLAND_DISPLAY=gone orvanel", "no display"},
        {"orvanel --fullscreen", "--fullscreen"},
        {"orvanel --size 540", "--size"},
        {"orvanel --size 0x960", "--size"},
        {"orvanel --size 540x99999999999", "--size"},
        {"orvanel --data-dir", "--data-dir"},
        {"orvanel --data-dir ''", "--data-dir"},
        {"orvanel --data-dir file/below", "cannot use the data folder"},
        {"orvanel --data-dir busy", "already running"},
        {"playtest --data-dir busy", "already running"},
        {"playtest --scene Nowhere", "Nowhere"},
        {"playtest --seed 1.5", "--seed"},
        {"playtest missing.txt", "missing.txt"},
        {"echo '<fontconfig/>' >none.conf && FONTCONFIG_FILE=$PWD/none.conf playtest", "fonts-quicksand"},
        {"cp \"$(command -v playtest)\" moved && ./moved", "missing asset"},
        // The medals are drawn only when the leaderboard first opens.
        {"mkdir copy && cp -RL \"$(command -v playtest)\" \"$(dirname \"$(command -v playtest)\")/assets\" copy && "
         "rm copy/assets/art/leaderboard/medal-gold.svg && copy/playtest",
         "missing asset " + missingMedal.string()},
    };
    for (const auto& [command, complaint] : cases) {
        SCOPED_TRACE(command);
        const ShellResult result = RunShell(folder, command);
        EXPECT_EQ(result.Status, 1);
        // One matcher in the list means exactly one line: a second line of errors fails the case
        // even if the first is right.
        EXPECT_THAT(result.Errors, ElementsAre(HasSubstr(complaint)));
        EXPECT_THAT(result.Output, testing::IsEmpty());
    }
}

TEST(Program, HelpAndVersionNeedNoDisplay) {
    const TempFolder folder;
    // The help is asked for only if the version succeeded, so the one status of 0 vouches for
    // both.
    const ShellResult result = RunShell(folder, "orvanel --version && orvanel --help");
    EXPECT_EQ(result.Status, 0);
    EXPECT_THAT(result.Output, Contains(testing::MatchesRegex("Orvanel [0-9.]+")));
    EXPECT_THAT(result.Output, Contains(HasSubstr("--remote-config")));
}

TEST(Program, SavesInTheDefaultFolderAndQuitsCleanlyOnASignal) {
    for (const std::string signal : {"INT", "TERM", "HUP"}) {
        SCOPED_TRACE(signal);
        // A new folder for each signal, as the script waits for level_started in the analytics
        // file, and a line left by the round before would end that wait at once.
        const TempFolder folder;
        // The graphics driver leaks as the game unloads it, and then has no name to be suppressed by.
        // `timeout` passes the signal on, and undoes the shell's shielding of a background job from SIGINT.
        const ShellResult result = RunShell(folder, "export ASAN_OPTIONS=detect_leaks=0; "
                                                    "SDL_VIDEODRIVER=offscreen timeout 60 orvanel & game=$!; "
                                                    "until grep -qs level_started orvanel/analytics.jsonl; "
                                                    "do kill -0 $game || exit 9; sleep 0.05; done; "
                                                    "kill -" +
                                                        signal + " $game; wait $game");
        // This is the status that `wait` hands on. A game that died before its level started gives
        // 9, and one killed by the signal instead of quitting would not give 0.
        EXPECT_EQ(result.Status, 0);
        EXPECT_FALSE(SaveFile(folder.PathOf("orvanel/prefs.db")).Read().empty());
    }
}

} // namespace
} // namespace Orvanel
