#pragma once
// Replacing a file so that it is either wholly the old one or wholly the new one: the text is
// written to a temporary file in the same folder, flushed to disk, and renamed into place.

#include <cstdio>
#include <functional>
#include <string>

// The writer fills the open stream and returns false when it could not. True only when every
// step succeeded; on failure the temporary file is removed and the old file stays as it was.
bool WriteFileAtomically(const std::string& path, const std::function<bool(FILE*)>& writer);

// Removes the temporary files that a write cut short by a crash left in the folder (named as
// WriteFileAtomically names them: the target's name, ".tmp-" and six characters). Called when
// the folder is opened, before anything in it is written. Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::string& folder);
