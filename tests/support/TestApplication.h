#pragma once

// GoogleTest binaries that use Qt (SQL drivers, files, settings) call this
// first: it creates the one QCoreApplication of the process and switches
// QStandardPaths to its test folders, so the secret key and the per-user
// data folder of the tests never touch the user's real ones.
void ensureTestApplication();
