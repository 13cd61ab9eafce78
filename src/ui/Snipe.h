#pragma once

#include <memory>
#include <string>
#include <vector>

// A stat-change stamp. Constructing one through create() queues it; it waits
// in `waiting` until its show time.
class Snipe : public std::enable_shared_from_this<Snipe> {
public:
    static std::shared_ptr<Snipe> create(bool positive, const std::string& caption);

    void init();

    std::string textToDisplay;
    bool positive = false;
    bool done = false;

    static inline int numActive = 0;
    static inline int nextLocation = 0;
    static inline std::vector<std::shared_ptr<Snipe>> waiting;

private:
    Snipe(bool positive, std::string caption);
};
