#pragma once
// Called first thing in main. A descriptor of 0, 1 or 2 that the caller left closed would be taken
// by the next file or pipe the game opens (the quit signals' pipe on standard input, a save
// on standard output); /dev/null takes its place instead, opened the other way round (standard
// input for writing only, the outputs for reading only), so that reading the script from it or
// writing a dump to it fails as it would on the closed stream. Writing into a pipe whose reader
// has gone fails with EPIPE instead of killing the process, so the game still makes its quit
// save.
namespace chainup {

void PrepareStandardStreams();

}  // namespace chainup
