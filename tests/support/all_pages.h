#pragma once

#include <QStringList>

namespace pupil {

// The 31 pages of the four chapters, in the order of the chapters' menus.
inline const QStringList allPages = {
    "thales1",    "thales2",     "thales3",     "quorvex0",    "quorvexex1",  "quorvexex2", "quorvexex3", "quorvexex4",
    "quorvexex5", "recithales1", "recithales2", "recithales3", "recithales0", "reciex1",    "reciex2",    "reciex3",
    "reciex4",    "reciex4rem",  "p",           "autresex1",   "autresex2",   "autresex3",  "autresex4",  "autresex5",
    "autresex6",  "d",           "p1",          "p2",          "cons1voir",   "cons1faire", "cons4p",
};

} // namespace pupil
