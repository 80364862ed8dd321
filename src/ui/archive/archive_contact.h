#pragma once

#include "archive/archive.h"

class QWidget;

namespace velaro::ui {

// The first contact with an archive, on a thread of its own with an Archive of its own, while a
// progress window says so: a server that does not answer, or a large file being brought to the
// current schema, keeps the window responsive. Returns once the contact is made or has failed.
archive::Outcome contactArchive(QWidget* parent, const archive::ArchiveLocation& location);

}  // namespace velaro::ui
