// Each case damages both the save and the remote configuration. The game starts, every screen can be visited and
// played, and what was not damaged keeps its value.

#include "core/Registry.h"
#include "platform/backend/sqlite/SaveFile.h"
#include "platform/base/Strings.h"
#include "platform/services/Services.h"
#include "soak/Dice.h"
#include "soak/Junk.h"
#include "soak/Report.h"
#include "soak/Saves.h"
#include "soak/Session.h"
#include "soak/Tools.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Orvanel::Soak {
namespace {

// Far above every price in SoundConfig, so that Tour::Play can afford what it taps.
constexpr int Coins = 3'000'000;
constexpr const char* SaveName = "prefs.db";
constexpr const char* BackupName = "prefs.db.backup";
constexpr const char* ConfigName = "remote.json";
constexpr const char* PhotoName = "Saved/Trochel_0.png";
/// Drawing takes longer than all the rest of a case.
constexpr int CasesPerDrawnCase = 40;
// Every fifth seed damages files, and the others damage one saved key each.
constexpr int CasesPerFileCase = 5;

// A valid value for each key that StrikeConfig can spoil. The types matter, since Junk::InPlaceOf
// treats strings differently from numbers. The pop-ups, the art house and the leaderboard are
// switched on so that the tour can meet them.
PreferenceValues SoundConfig() {
    return {{"levelConfig", R"({"LevelOrder": "1-40,60-45", "LevelSet": "Levels"})"},
            {"newUnlockRandom", R"({"default": {"Price": 500, "PriceIncrease": 25}})"},
            {"rateUsSeconds", "900,1800,5400"},
            {"watchAndRewardCoinMultiplier", 2.0},
            {"v1.3_map0PriceList", "15,30;5,6,7;40,90"},
            {"v1.3_map1PriceList", "20,44;6,7,8;150,750"},
            {"v1.3_map2PriceList", "8,14;10,19;20,40"},
            {"v1.3_mergePrices", "10,20/30,40"},
            {"v1.3_lineThickness", "0.01;0.1;0.01"},
            {"v1.3_popUpEnabled", 1},
            {"v1.3_penCountPerScale", "4,4,4,4,4,4,4,4,4"},
            {"v1.3_incomeMultiplier", 0.2},
            {"v1.3_incomePerPen", 1.0},
            {"v1.3_map1Price", 1000},
            {"v1.3_map2Price", 2000},
            {"v1.4_popUpIntervals", "60,60,60"},
            {"v1.4_popUpTriggers", "3,1,1"},
            {"v1.4_popUpTriggersIntervals", "5,5,5"},
            {"v1.4_firstPopUpTimes", "10,30,45"},
            {"v1.4_sellRewardedTimers", "4,7,10"},
            {"v1.4_sellRwButtonDelay", 0.1},
            {"v1.4_specialPenIncome", 5},
            {"v1.4_specialPenDuration", 2},
            {"v1.4_sellButtonActivationDelay", 1},
            {"v1.5_shopUnlockPrices", "100,200,400"},
            {"v1.5_useArtHouseButton", 1},
            {"v1.5_useLeaderboard", 1},
            {"v1.7_useGpuFixer", 1}};
}

std::string ToJson(const PreferenceValues& values) {
    nlohmann::json object;
    for (const auto& [key, value] : values) {
        // An empty value adds nothing here, but object[key] has already created the member, so it
        // is written as null.
        std::visit(
            [&member = object[key]]<typename T>(const T& held) {
                if constexpr (!std::is_same_v<T, std::monostate>) {
                    member = held;
                }
            },
            value);
    }
    // Junk strings may hold bytes that are not UTF-8. The default handler would throw on them,
    // while this one writes a replacement character.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

struct Damage {
    std::string Kind;
    std::string Detail;
    /// The keys that need not keep their values.
    Keys Harmed;
    /// How many more may change. The database has no checksums: a flipped bit inside a value passes for a value.
    std::size_t Unnoticed = 0;
    /// Done to the running game.
    std::function<void()> InPlay;
};

/// A sound data folder, and the ways to damage it.
class Vandal final {
public:
    Vandal(const TempFolder& folder, const PreferenceValues& save, Dice& dice)
        : m_Folder(folder), m_Save(save), m_Dice(dice) {
        Stage(folder, save);
        // The copy is taken from the staged database before any strike, so it stays sound unless a
        // strike names it.
        folder.Write(BackupName, folder.Read(SaveName));
    }

    /// Successive seeds go through the keys and the files.
    Damage StrikeSave(std::uint32_t seed) {
        if (seed % CasesPerFileCase == 0) {
            return StrikeFiles(seed / CasesPerFileCase);
        }
        PreferenceValues save = m_Save;
        // Leaves out the seeds that went to files, so that no key is skipped: seeds 4, 6 and 7
        // give the indexes 4, 5 and 6. The names key and value refer into the local save, not into
        // m_Save.
        const auto& [key, value] = Spoil(save, seed - seed / CasesPerFileCase);
        SaveFile::Create(m_Folder.PathOf(SaveName), save);
        return {.Kind = "a saved key", .Detail = ' ' + key + " = " + Describe(value), .Harmed = {key}};
    }

    /// Returns what it did.
    std::string StrikeConfig() {
        PreferenceValues config = SoundConfig();
        // Makes the whole file about as likely a target as any single key.
        if (m_Dice.OneIn(config.size())) {
            SpoilFile(ConfigName, ToJson(config));
            return "its whole file";
        }
        const auto& [key, value] = Spoil(config, m_Dice.Roll());
        m_Folder.Write(ConfigName, ToJson(config));
        return key + " = " + Describe(value);
    }

private:
    // Replaces one value in place and returns its entry. The reference is good only as long as the
    // caller's container lives.
    const PreferenceValues::value_type& Spoil(PreferenceValues& values, std::size_t index) {
        // The remainder lets a seed or a roll of any size pick an entry. The container must not be
        // empty.
        auto& entry = *std::next(values.begin(), static_cast<int>(index % values.size()));
        entry.second = Junk::InPlaceOf(entry.second, m_Dice);
        return entry;
    }

    void SpoilFile(const char* name, const std::string& sound) {
        m_Folder.Write(name, Junk::InPlaceOfFile(sound, m_Dice));
    }
    void SpoilFile(const char* name) { SpoilFile(name, m_Folder.Read(name)); }

    Keys AllKeys() const {
        Keys keys;
        for (const auto& [key, value] : m_Save) {
            keys.insert(key);
        }
        return keys;
    }

    Damage StrikeFiles(std::size_t index) {
        switch (index % 6) {
        case 0:
            // Nothing on disk is touched. RunDamage calls InPlay once the session runs, because
            // the option is looked up in the live services.
            return {.Kind = "Reset Data in the debug console", .Harmed = AllKeys(), .InPlay = [] {
                        Services::Get().DebugOptions->Find("Reset Data")->Run();
                    }};
        case 1:
            SpoilFile(PhotoName);
            // The records of the sale are excused together with the photo they belong to.
            return {.Kind = "a photo", .Harmed = {"SoldArtPieceCountKey", "SoldArtPiecePriceKey"}};
        case 2:
            SpoilFile(SaveName);
            SpoilFile(BackupName);
            // With the copy spoiled too, there is nothing left to restore from, so no key has to
            // survive.
            return {.Kind = "the database and its copy", .Harmed = AllKeys()};
        case 3:
            for (const char* name : {"prefs.db-wal", "prefs.db-shm", "player-id", "analytics.jsonl", BackupName}) {
                // These files may not exist yet, so their junk is made from the database's own
                // bytes. The database itself stays whole, which is why no key is excused.
                SpoilFile(name, m_Folder.Read(SaveName));
            }
            return {.Kind = "the files beside the database"};
        // Takes the indexes 4 and 5, so the database alone is struck twice as often as any other
        // target. The copy is intact, and one changed value at most is accepted.
        default: SpoilFile(SaveName); return {.Kind = "the database", .Unnoticed = 1};
        }
    }

    const TempFolder& m_Folder;
    const PreferenceValues& m_Save;
    Dice& m_Dice;
};

// Walks through the game in two passes. Look must come first, because the saved values are
// compared right after it, before Play spends and earns.
class Tour final {
public:
    Tour(Session& session, bool draws) : m_Session(session), m_Draws(draws) {}

    /// Every map and screen, changing nothing.
    void Look() {
        const int home = Registry::ActiveMapIndex();
        // The saved index may be junk. A value such as 99 is cut down to the last map, and a
        // negative one visits none.
        for (int map = 0; map <= std::min(Registry::LastOpenedMapIndex(), MapCount - 1); ++map) {
            m_Session.GoToMap(map);
            Pause();
        }
        // Going back to the first map restores the active map index, which would otherwise count
        // as spread damage.
        m_Session.GoToMap(home);
        Visit({"draw-types", "backgrounds", "backgrounds"});
        Visit({"settings"});
        Visit({"shop"});
        Visit({"art-house"});
        Visit({"leaderboard"});
        WatchARival();
    }

    /// Every way to spend and earn.
    void Play() {
        for (const char* button :
             {"offer-income", "offer-speed", "offer-special-pen", "add-pen", "add-scale", "add-income", "merge"}) {
            // Each button gets its own visit, because the tap before it may have opened something
            // over the play screen.
            Visit({button});
        }
        m_Session.Player().Hold(1.5);
        Visit({"sell-video", "sell"});
        Visit({"draw-types", "draw-type-1", "backgrounds", "background-6"});
        Visit({"art-house", "slot-locked", "slot-unlock", "slot-0", "resell"});
        Visit({"shop", "shop-unlock"});
        Visit({"next-map"});
        m_Session.ReturnToPlay();
    }

private:
    // Follows a path of taps from the play screen. A control that cannot be tapped is passed over
    // and the next one is still tried, so damage that hides a button is no failure by itself.
    void Visit(std::initializer_list<std::string_view> taps) {
        m_Session.ReturnToPlay();
        for (const std::string_view control : taps) {
            if (m_Session.TryTap(control)) {
                Pause();
            }
        }
    }

    void WatchARival() {
        for (const UiItem& item : UiQuery::ShownItems()) {
            if (item.Name.starts_with("rank-") && Session::IsReachable(item)) {
                m_Session.Tap(item);
                Pause();
                // One row is enough, and the list of items was taken before the tap changed the
                // screen.
                return;
            }
        }
    }

    // Lets the game run on after a step so that a delayed failure can show, and records the
    // screens that are up. Only drawn cases pay for the rendering.
    void Pause() {
        m_Session.Player().Wait(0.3);
        m_Session.NoteScreens();
        if (m_Draws) {
            m_Session.Player().Game().Draw();
        }
    }

    Session& m_Session;
    bool m_Draws;
};

void RequireRestUnharmed(const PreferenceValues& save, const PreferenceValues& now, const Damage& damage) {
    // The clock keys are ignored in every case, whatever the damage was.
    Keys ignored = ClockKeys();
    ignored.insert(damage.Harmed.begin(), damage.Harmed.end());
    const std::vector<std::string> differences = Differences(save, now, ignored);
    // Unnoticed is 0 for every strike except the one on the database alone, so elsewhere a single
    // changed key fails the case.
    Require(differences.size() <= damage.Unnoticed, "the damage has spread:" + Join(differences, ';'));
}

} // namespace

void RunDamage(std::uint32_t seed, int cases, Report& report) {
    for (; cases > 0; --cases, ++seed) {
        // One source serves the save, both strikes and the choice of drawn cases. A seed repeats
        // its case only while these rolls keep their order.
        Dice dice(seed);
        const TempFolder folder;
        const PreferenceValues save = RichSave(dice.Among(AllMaps), Coins);
        // Keeps references to the folder, the save and the dice, which are declared before it and
        // so outlive it.
        Vandal vandal(folder, save, dice);
        const Damage damage = vandal.StrikeSave(seed);
        // Building the title also damages the configuration: StrikeConfig writes the file here,
        // before the session reads it.
        const std::string title =
            fmt::format("{}{}; in the configuration {}", damage.Kind, damage.Detail, vandal.StrikeConfig());
        report.Add("damaged: " + damage.Kind);
        report.RunCase(seed, title, [&] {
            Session session(
                {.DataDir = folder.Path(), .RemoteConfig = folder.PathOf(ConfigName), .Size = Session::SmallPhone},
                seed, report);
            if (damage.InPlay) {
                damage.InPlay();
            }
            Tour tour(session, dice.OneIn(CasesPerDrawnCase));
            tour.Look();
            // Compared after the looking, which changes nothing, and before the playing, which
            // changes coins, pens and more.
            RequireRestUnharmed(save, session.Values(), damage);
            tour.Play();
            // Quitting belongs to the case, so it happens while the data folder still exists.
            session.Player().Game().Quit();
        });
    }
}

} // namespace Orvanel::Soak
