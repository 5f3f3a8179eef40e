#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tavirindo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A share that stops answering, for the tests: a FUSE file system that passes every call
through to a real folder, except while the file named by --atasco exists, when every call
waits (as a hard-mounted NFS share whose server is down does) until that file is gone.

    fs_atascable.py FOLDER MOUNT_POINT --atasco FLAG_FILE
"""
import argparse
import errno
import os
import time

try:
    from fusepy import FUSE, FuseOSError, Operations  # Debian's python3-fusepy
except ImportError:
    from fuse import FUSE, FuseOSError, Operations


class Atascable(Operations):
    def __init__(self, raiz, atasco):
        self.raiz = raiz
        self.atasco = atasco

    def _esperar(self):
        while os.path.exists(self.atasco):
            time.sleep(0.05)

    def _ruta(self, p):
        self._esperar()
        return os.path.join(self.raiz, p.lstrip('/'))

    def _os(self, f, *a):
        try:
            return f(*a)
        except OSError as e:
            raise FuseOSError(e.errno or errno.EIO)

    def access(self, p, modo):
        if not os.access(self._ruta(p), modo):
            raise FuseOSError(errno.EACCES)

    def getattr(self, p, fh=None):
        st = self._os(os.lstat, self._ruta(p))
        return {k: getattr(st, k) for k in ('st_atime', 'st_ctime', 'st_gid', 'st_mode', 'st_mtime',
                                            'st_nlink', 'st_size', 'st_uid', 'st_ino')}

    def readdir(self, p, fh):
        return ['.', '..'] + self._os(os.listdir, self._ruta(p))

    def mkdir(self, p, modo):
        return self._os(os.mkdir, self._ruta(p), modo)

    def rmdir(self, p):
        return self._os(os.rmdir, self._ruta(p))

    def unlink(self, p):
        return self._os(os.unlink, self._ruta(p))

    def rename(self, viejo, nuevo):
        return self._os(os.rename, self._ruta(viejo), self._ruta(nuevo))

    def chmod(self, p, modo):
        return self._os(os.chmod, self._ruta(p), modo)

    def chown(self, p, uid, gid):
        return self._os(os.chown, self._ruta(p), uid, gid)

    def truncate(self, p, largo, fh=None):
        with open(self._ruta(p), 'r+b') as f:
            f.truncate(largo)

    def utimens(self, p, tiempos=None):
        return self._os(os.utime, self._ruta(p), tiempos)

    def open(self, p, flags):
        return self._os(os.open, self._ruta(p), flags)

    def create(self, p, modo, fi=None):
        return self._os(os.open, self._ruta(p), os.O_WRONLY | os.O_CREAT | os.O_EXCL, modo)

    def read(self, p, largo, desde, fh):
        self._esperar()
        return self._os(os.pread, fh, largo, desde)

    def write(self, p, datos, desde, fh):
        self._esperar()
        return self._os(os.pwrite, fh, datos, desde)

    def flush(self, p, fh):
        self._esperar()
        return 0

    def fsync(self, p, solo_datos, fh):
        self._esperar()
        return self._os(os.fsync, fh)

    def release(self, p, fh):
        return self._os(os.close, fh)

    def statfs(self, p):
        st = os.statvfs(self._ruta(p))
        return {k: getattr(st, k) for k in ('f_bavail', 'f_bfree', 'f_blocks', 'f_bsize', 'f_favail',
                                            'f_ffree', 'f_files', 'f_flag', 'f_frsize', 'f_namemax')}


def main():
    a = argparse.ArgumentParser()
    a.add_argument('carpeta')
    a.add_argument('montaje')
    a.add_argument('--atasco', required=True)
    o = a.parse_args()
    FUSE(Atascable(os.path.abspath(o.carpeta), os.path.abspath(o.atasco)), o.montaje, foreground=True,
         nothreads=False, direct_io=True)


if __name__ == '__main__':
    main()
