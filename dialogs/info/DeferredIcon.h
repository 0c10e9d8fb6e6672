#pragma once
// An icon made only when it is first drawn or measured. Making some icons costs
// time (reading files, looking through the icon theme), which a window would
// otherwise spend before it first appears.

#include <QIcon>
#include <functional>

QIcon DeferredIcon(std::function<QIcon()> make);
