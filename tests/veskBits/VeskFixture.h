#pragma once

#include "Game.h"
#include "creature/Creature.h"
#include "support/GameTest.h"
#include "veskBits/Vesk.h"
#include "veskBits/VeskDialogue.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Scripts written inline, packaged and listed in order, loaded into Game::vesk
// with a fresh creature.
class VeskFixture : public GameTest {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    // Lines joined with CR LF, as the scripts are written.
    static std::string crlf(const std::vector<std::string>& lines)
    {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += (i ? "\r\n" : "") + lines[i];
        return text;
    }

    void package(const Files& files)
    {
        std::vector<std::string> names;
        for (const auto& [name, text] : files) {
            names.push_back(name);
            writeAsset("content/" + name, text);
        }
        writeAsset("content/index.vix", crlf(names));
    }

    // Starts a load; loaded tells whether onLoad has fired.
    void startLoading()
    {
        Game::monster = std::make_shared<Creature>();
        loaded = false;
        Game::vesk = std::make_shared<Vesk>([this] { loaded = true; });
    }

    Vesk& load(const Files& files)
    {
        package(files);
        startLoading();
        advance(0);
        EXPECT_TRUE(loaded);
        return *Game::vesk;
    }

    Vesk& loadScript(const std::vector<std::string>& lines) { return load({{"Test.vesk", crlf(lines)}}); }

    // Sets a stat on the creature. Some stats ignore the first value written
    // and take their starting value, so the stat is read first.
    static void setStat(const std::string& name, double value)
    {
        Game::monster->fetch(name);
        Game::monster->set(name, value);
    }

    struct Raised {
        std::string message;
        std::string where;
    };

    // The script error the call raises, with the place it names.
    template <class F>
    static Raised raised(F&& f)
    {
        try {
            f();
        } catch (const platform::Error& error) {
            return {error.what(), error.where};
        }
        return {"(nothing raised)", ""};
    }

    static inline const std::string defaultMessage = "[Assertion failed] - this expression must be true";

    bool loaded = false;
};
