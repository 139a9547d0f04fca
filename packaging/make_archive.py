#!/usr/bin/env python3
"""Makes, unpacks and lists the release archives, with Python's own zipfile and tarfile (no
zip program needed).

  make_archive.py zip OUT.zip FOLDER        the folder, under its own name, in a zip archive
  make_archive.py tar.gz OUT.tar.gz FOLDER  the same as a gzip-compressed tar archive
  make_archive.py unzip ARCHIVE.zip DIR     unpacks, keeping which files are executable
  make_archive.py list ARCHIVE              the archive's size and every file in it with its size

Entries are sorted, owned by no one (uid and gid 0) and dated 2000-01-01, so that the same
files give the same archive; executables keep their permission bits (the macOS tools and the
bundle's executable need them), which zip stores in each entry's external attributes.
"""
import os
import stat
import sys
import tarfile
import zipfile

DATE = (2000, 1, 1, 0, 0, 0)
DATE_SECONDS = 946684800


def files_of(folder):
    """(path on disk, path in the archive) of every file and folder, sorted; the folder's own
    name leads every archive path."""
    base = os.path.dirname(os.path.abspath(folder))
    found = []
    for parent, dirs, files in os.walk(folder):
        dirs.sort()
        for name in [parent] + [os.path.join(parent, f) for f in sorted(files)]:
            found.append((name, os.path.relpath(os.path.abspath(name), base).replace(os.sep, "/")))
    return found


def mode_of(path):
    if os.path.isdir(path):
        return 0o755
    return 0o755 if os.stat(path).st_mode & stat.S_IXUSR else 0o644


def make_zip(out, folder):
    with zipfile.ZipFile(out + ".partial", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for path, name in files_of(folder):
            is_dir = os.path.isdir(path)
            info = zipfile.ZipInfo(name + "/" if is_dir else name, DATE)
            info.create_system = 3  # Unix: the high 16 bits of the attributes are its mode
            info.external_attr = ((stat.S_IFDIR if is_dir else stat.S_IFREG) | mode_of(path)) << 16
            if is_dir:
                info.external_attr |= 0x10  # MS-DOS directory flag
                archive.writestr(info, b"")
            else:
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(path, "rb") as handle:
                    archive.writestr(info, handle.read(), zipfile.ZIP_DEFLATED, 9)
    os.replace(out + ".partial", out)


def make_tar(out, folder):
    def clean(info):
        info.uid = info.gid = 0
        info.uname = info.gname = ""
        info.mtime = DATE_SECONDS
        info.mode = mode_of(os.path.join(os.path.dirname(os.path.abspath(folder)), info.name))
        return info

    with tarfile.open(out + ".partial", "w:gz", compresslevel=9) as archive:
        for path, name in files_of(folder):
            archive.add(path, name, recursive=False, filter=clean)
    os.replace(out + ".partial", out)


def unzip(archive_path, target):
    with zipfile.ZipFile(archive_path) as archive:
        for info in archive.infolist():
            archive.extract(info, target)
            mode = info.external_attr >> 16
            if info.create_system == 3 and mode:
                os.chmod(os.path.join(target, info.filename), stat.S_IMODE(mode))


def list_archive(path):
    print("%s: %d bytes" % (os.path.basename(path), os.path.getsize(path)))
    if path.endswith(".zip"):
        with zipfile.ZipFile(path) as archive:
            entries = [(i.filename, i.file_size, i.external_attr >> 16) for i in archive.infolist()
                       if not i.is_dir()]
    else:
        with tarfile.open(path) as archive:
            entries = [(m.name, m.size, m.mode) for m in archive.getmembers() if m.isfile()]
    # The examples' many stand-in images in one line.
    examples = [(name, size) for name, size, _ in entries if "/examples/" in name]
    for name, size, mode in entries:
        if "/examples/" not in name:
            print("  %10d  %s%s" % (size, name, " (executable)" if mode & stat.S_IXUSR else ""))
    if examples:
        print("  %10d  %s (%d files)" % (sum(size for _, size in examples),
                                         examples[0][0].split("/examples/")[0] + "/examples/",
                                         len(examples)))


def main(argv):
    if len(argv) == 3 and argv[0] == "zip":
        make_zip(argv[1], argv[2])
    elif len(argv) == 3 and argv[0] == "tar.gz":
        make_tar(argv[1], argv[2])
    elif len(argv) == 3 and argv[0] == "unzip":
        unzip(argv[1], argv[2])
    elif len(argv) == 2 and argv[0] == "list":
        list_archive(argv[1])
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
