#pragma once
// A pipe for the process's own use: both ends close on exec, and neither takes descriptor 0, 1 or
// 2, which stay standard input, output and error even where one was closed when the process began.
namespace engine {

// `flags` as pipe2 takes them (O_CLOEXEC is always added). False, with errno set, without a pipe.
bool OpenPrivatePipe(int (&ends)[2], int flags);

}  // namespace engine
