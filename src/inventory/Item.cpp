#include "inventory/Item.h"

#include <algorithm>

Item::Item(std::string strictName, std::string category)
    : strictName(std::move(strictName)), category(std::move(category))
{
    set("Cost", 0);
}

void Item::set_qty(double value) { mQty = std::max(0.0, value); }
