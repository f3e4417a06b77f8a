#pragma once
#include <functional>
#include <string>

// A text file written a line at a time, each line handed to the system as it
// is written, so a crash or a kill of the program loses none written before.
class JournalFile {
public:
    // Creates the file at `path`, or empties it. A FIFO without a reader is
    // refused at once rather than waited on.
    explicit JournalFile(const char* path);
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // False once opening or a write has failed; `error` then says why, and
    // later lines are dropped.
    bool good() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Writes `line` and a newline. A line the file takes only in part (a
    // full disk) is cut off again, so the file ends with a whole line.
    void writeLine(const std::string& line);
    // Called once, at the write that fails, with the reason.
    std::function<void(const std::string&)> onWriteFailure;

private:
    int fd_ = -1;
    long long wholeLinesBytes_ = 0;
    std::string error_;
};
