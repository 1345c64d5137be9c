/*
 * Builds a working copy of the game's Data folder in a fresh temporary directory and makes it the
 * process's current directory, so the game's relative paths resolve against the copy. The copy
 * holds symlinks to the shipped files rather than copies of them. Apply swaps one link for a real
 * file holding a damaged version of the shipped bytes, and Restore puts the link back. Shipped
 * reads the original bytes from the source tree, and every damage is derived from them.
 */
#include "tests/faults/data_copy.h"

#include "tests/kit/kit.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Truncates any existing file at the path. A failed open or write leaves the stream failed, which
// is reported as an exception.
void Write(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

// These names appear in test names and failure output. Any value outside the four enumerators
// falls through to "?".
const char* DamageName(Damage damage) {
    switch (damage) {
    case Damage::MISSING:
        return "Missing";
    case Damage::EMPTY:
        return "Empty";
    case Damage::TRUNCATED:
        return "Truncated";
    case Damage::RANDOM_BYTES:
        return "RandomBytes";
    }
    return "?";
}

// With withData false the directory stays empty. The recursive iterator visits a directory before
// its contents, so each directory already exists when its files are linked into it.
DataCopy::DataCopy(bool withData) : dir_(kit::TempDir()) {
    if (withData) {
        const fs::path shipped = fs::path(kit::SourceDir()) / "Data";
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path target = dir_ / fs::path("Data") / fs::relative(entry.path(), shipped);
            if (entry.is_directory())
                fs::create_directories(target);
            else
                fs::create_symlink(entry.path(), target);
        }
    }
    // Tests then open files as "Data/...", relative to this directory.
    if (chdir(dir_.c_str()) != 0)
        throw std::runtime_error("cannot enter " + dir_);
}

void PrintTo(Damage damage, std::ostream* out) {
    *out << DamageName(damage);
}

// Reads the whole file from the source tree. Throws if the file cannot be opened rather than
// returning an empty vector, which would look like the EMPTY damage.
std::vector<char> DataCopy::Shipped(const std::string& file) {
    std::ifstream in(fs::path(kit::SourceDir()) / file, std::ios::binary);
    if (!in)
        throw std::runtime_error("no shipped " + file);
    return {std::istreambuf_iterator<char>(in), {}};
}

void DataCopy::Apply(const std::string& file, Damage damage) {
    const std::string path = dir_ + "/" + file;
    std::vector<char> bytes = Shipped(file);
    // The link is removed before writing. Opening the symlink for writing would otherwise follow
    // it and damage the shipped file itself.
    fs::remove(path);
    switch (damage) {
    // The removal alone is the damage.
    case Damage::MISSING:
        return;
    case Damage::EMPTY:
        bytes.clear();
        break;
    case Damage::TRUNCATED:
        // Keeps the first half, rounded down: 1001 bytes become 500.
        bytes.resize(bytes.size() / 2);
        break;
    case Damage::RANDOM_BYTES: {
        // Keeps the shipped length. The generator is seeded from the hash of the file name, so one
        // build gives the same bytes for the same file on every run.
        std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(file)));
        for (char& b : bytes)
            b = static_cast<char>(random());
        break;
    }
    }
    Write(path, bytes);
}

// Undoes Apply by linking the shipped file again, so the next case starts from undamaged data.
void DataCopy::Restore(const std::string& file) {
    const std::string path = dir_ + "/" + file;
    fs::remove(path);
    fs::create_symlink(fs::path(kit::SourceDir()) / file, path);
}
