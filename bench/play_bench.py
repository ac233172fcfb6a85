#!/usr/bin/env python3
"""Plays stage 1 of each build under Xvfb, with the main weapon held, and prints what the
running game costs: processor share, resident memory, start-to-title time and the
statistics of the interval between shown frames. Where Debian's powermanga is installed,
it is measured the same way in the same run, as a yardstick.

    python3 bench/play_bench.py [--build build] [--seconds 8] [--screen 800x600]
                                [--paths] [--shots DIR] [--smaps] [--repeat N] [--gaps]
                                [--only NAME[,NAME...]] [--compare NAME=BUILD ...]

Our programs are driven by their own scripted input (TVX_INPUT_SCRIPT): Enter on the
title, F1 on the course select, then Shift held (the main weapon). powermanga is driven
through the X server's test extension: Return on its menu, then Space held.

Figures:
  title      ms from the start of the program until the screen first shows a picture
             (the window's first frame is black; the figure is the first screen with as many
             lit pixels as 1 % of 800x600)
  shown      ms until the first frame was handed to the window system
  cpu        processor time of the program (all threads) over the measured seconds,
             as a share of one core, from utime and stime; X is the same for the X server
             (it copies the frames). These are sampled at the timer's ticks, which can charge
             a program that wakes briefly and often with more than it used
  run        the same share from the scheduler's exact running time of every thread;
             side is the part of it spent in threads other than the main one (in these
             programs, the sound: effects and music)
  rss        resident memory (VmRSS), the largest seen while playing
  interval   mean, standard deviation and longest gap between shown frames while playing
  change     the longest gap between shown frames from 5 to 10 s after the first shown
             frame (our programs only): the course select from a second before F1 into the
             first four seconds of stage 1, where the first song starts; --gaps lists
             every gap over 50 ms there, with its time after the first shown frame
  on title   the same from 0.5 to 3.5 s after the first shown frame, while the title shows
             (our programs load their sound font there, a second after the start)

--compare NAME=BUILD runs our programs of another build folder as well, in the same rounds,
labelled "game600 NAME" (say, the same programs built from an earlier commit); with
--repeat N the rounds alternate between the builds and a summary of each label follows.

Frame times come from bench/present_log.c (built as libpresent_log.so beside the
programs), loaded with LD_PRELOAD; it notes every SDL call that shows a frame.
"""
import argparse
import array
import ctypes
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

CLK_TCK = os.sysconf("SC_CLK_TCK")


# ---------------------------------------------------------------- the X server
class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Display:
    """A client of the X server: screen grabs and fake key presses."""

    def __init__(self, name):
        self.x = ctypes.CDLL("libX11.so.6")
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x.XStringToKeysym.restype = ctypes.c_ulong
        x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.d = x.XOpenDisplay(name.encode())
        if not self.d:
            raise RuntimeError("cannot open display " + name)
        self.root = x.XDefaultRootWindow(self.d)
        try:
            self.xtst = ctypes.CDLL("libXtst.so.6")
            self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint,
                                                    ctypes.c_int, ctypes.c_ulong]
        except OSError:
            self.xtst = None

    def grab(self, x, y, w, h):
        """Pixels of a rectangle of the root window as 0x00RRGGBB words."""
        im = self.x.XGetImage(self.d, self.root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
        if not im:
            return None
        c = im.contents
        raw = ctypes.string_at(c.data, c.bytes_per_line * h)
        self.x.XDestroyImage(im)
        words = array.array("I")
        for row in range(h):
            words.frombytes(raw[row * c.bytes_per_line: row * c.bytes_per_line + 4 * w])
        return words

    def lit_share(self, width, height):
        """Share of lit pixels in three bands across the screen (a cheap look)."""
        lit = total = 0
        for k in (1, 2, 3):
            words = self.grab(0, height * k // 4, width, 2)
            if words is None:
                continue
            total += len(words)
            lit += len(words) - sum(1 for v in words if (v & 0xFFFFFF) == 0)
        return lit / total if total else 0.0

    def key(self, name, down):
        if not self.xtst:
            return
        code = self.x.XKeysymToKeycode(self.d, self.x.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.d, code, 1 if down else 0, 0)
        self.x.XFlush(self.d)

    def screenshot(self, path, width, height):
        words = self.grab(0, 0, width, height)
        if words is None:
            return
        rows = bytearray()
        for y in range(height):
            rows.append(0)
            for v in words[y * width:(y + 1) * width]:
                rows += bytes(((v >> 16) & 255, (v >> 8) & 255, v & 255))
        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 6)))
            f.write(chunk(b"IEND", b""))

    def close(self):
        self.x.XCloseDisplay(self.d)


def start_xvfb(width, height):
    read_end, write_end = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
         "-displayfd", str(write_end)],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        part = os.read(read_end, 16)
        if not part:
            raise RuntimeError("Xvfb did not start")
        number += part
    os.close(read_end)
    return proc, ":" + number.decode().strip()


# ---------------------------------------------------------------- /proc
def cpu_ticks(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime + stime, all threads
    except (OSError, IndexError):
        return None


def run_ns(pid):
    """Time on a processor of every thread of the program, in ns, as the scheduler counts it
    (schedstat), and of its threads other than the main one (the sound, in these programs).
    Unlike utime and stime, which are sampled at the timer's ticks, it is exact for a
    program that sleeps most of the time and wakes briefly 60 times a second."""
    total = side = 0
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return None
    for tid in tasks:
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                ns = int(f.read().split()[0])
        except (OSError, IndexError, ValueError):
            continue
        total += ns
        if tid != str(pid):
            side += ns
    return total, side


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def smaps_summary(pid, top=12):
    """Resident memory by mapping name (libraries, heap, anonymous), largest first."""
    sizes = {}
    name = None
    try:
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                parts = line.split()
                if "-" in parts[0] and len(parts) >= 5 and ":" in parts[3]:
                    name = os.path.basename(parts[5]) if len(parts) > 5 else "[anonymous]"
                elif parts[0] == "Rss:":
                    sizes[name] = sizes.get(name, 0) + int(parts[1])
    except OSError:
        return []
    return sorted(sizes.items(), key=lambda kv: -kv[1])[:top]


def read_presents(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return []
    return list(struct.unpack(f"<{len(data) // 8}q", data[: len(data) // 8 * 8]))


# ---------------------------------------------------------------- one run
class Program:
    def __init__(self, label, argv, env, drive, change=False):
        self.label, self.argv, self.env, self.drive = label, argv, env, drive
        self.change = change  # the gap at the course select's change to stage 1 is measured


def our_program(build, name, extra_env, label):
    # Enter on the title, F1 on the course select, Shift held from then on; the script counts
    # sixtieths of a second from the window's creation, late enough for a slow start.
    script = "240:key:13,360:key:112,480:down:16"
    env = {"TVX_INPUT_SCRIPT": script}
    env.update(extra_env)
    return Program(label, [os.path.join(build, name)], env, drive=None, change=True)


# The course select's change to stage 1, in seconds after the first shown frame: the script
# presses Enter at 4 s and F1 at 6 s from the window's creation.
CHANGE_SPAN = (5.0, 10.0)
# The title, from after its first picture (the first frame shown is black) until the
# script's Enter: the game loads its sound font there.
TITLE_SPAN = (0.5, 3.5)


def gaps_in(every, span):
    """The longest gap between shown frames within `span` (seconds after the first shown
    frame), and the gaps over 50 ms there as (seconds after the first frame, ms)."""
    lo, hi = (every[0] + int(t * 1e9) for t in span)
    shown = [p for p in every if lo <= p <= hi]
    if len(shown) < 2:
        return None, []
    pairs = list(zip(shown, shown[1:]))
    return (max((b - a) / 1e6 for a, b in pairs),
            [((a - every[0]) / 1e9, (b - a) / 1e6) for a, b in pairs if b - a > 50_000_000])


def powermanga_drive(display):
    """Return past the opening, Return on START, then Space held."""
    def tap(name):
        display.key(name, True)
        time.sleep(0.1)
        display.key(name, False)
    time.sleep(1.5)
    tap("Return")
    time.sleep(1.0)
    tap("Return")
    time.sleep(0.5)
    display.key("space", True)


def measure(prog, display, width, height, args, preload, workdir):
    log = os.path.join(workdir, prog.label.replace(" ", "_") + ".frames")
    env = dict(os.environ)
    env.update({
        "DISPLAY": display.name,
        "SDL_AUDIODRIVER": env.get("SDL_AUDIODRIVER", "dummy"),
        "XDG_RUNTIME_DIR": tempfile.mkdtemp(dir=workdir),
        "HOME": tempfile.mkdtemp(dir=workdir),
        "TVX_PRESENT_LOG": log,
    })
    if preload:
        env["LD_PRELOAD"] = preload
    env.update(prog.env)
    start = time.monotonic_ns()
    proc = subprocess.Popen(prog.argv, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, cwd=os.path.dirname(prog.argv[0]) or ".")
    result = {"label": prog.label}
    try:
        # The title: the first screen with a picture on it.
        deadline = time.monotonic() + 20
        title = None
        # 1 % of an 800x600 screen lit: on a larger screen the same number of pixels, so
        # that a window (game480's dark title in the middle of 1920x1080) still counts.
        lit = 0.01 * min(1.0, 800 * 600 / (width * height))
        while time.monotonic() < deadline and proc.poll() is None:
            if display.lit_share(width, height) > lit:
                title = time.monotonic_ns()
                break
            time.sleep(0.002)
        result["title"] = (title - start) / 1e6 if title else None
        presents = read_presents(log)
        result["shown"] = (presents[0] - start) / 1e6 if presents else None
        if prog.drive:
            prog.drive(display)
            time.sleep(args.settle)
        else:
            # Our script fires from 8 s on; the stage has filled three seconds later.
            time.sleep(max(0.0, start / 1e9 + 11.0 - time.monotonic()))
        t0 = time.monotonic_ns()
        c0 = cpu_ticks(proc.pid)
        r0 = run_ns(proc.pid)
        x0 = cpu_ticks(display.server.pid)
        peak = 0
        end = time.monotonic() + args.seconds
        while time.monotonic() < end and proc.poll() is None:
            peak = max(peak, rss_kb(proc.pid) or 0)
            time.sleep(0.1)
        t1 = time.monotonic_ns()
        c1 = cpu_ticks(proc.pid)
        r1 = run_ns(proc.pid)
        x1 = cpu_ticks(display.server.pid)
        peak = max(peak, rss_kb(proc.pid) or 0)
        if proc.poll() is not None or c0 is None or c1 is None:
            result["error"] = "the program ended early (status %s)" % proc.poll()
            return result
        wall = (t1 - t0) / 1e9
        result["cpu"] = 100.0 * (c1 - c0) / CLK_TCK / wall
        if r0 is not None and r1 is not None:
            result["run"] = 100.0 * (r1[0] - r0[0]) / 1e9 / wall
            result["side"] = 100.0 * (r1[1] - r0[1]) / 1e9 / wall
        result["xcpu"] = 100.0 * (x1 - x0) / CLK_TCK / wall if x0 is not None else None
        result["rss"] = peak / 1024.0
        if args.smaps:
            result["smaps"] = smaps_summary(proc.pid)
        if args.shots:
            display.screenshot(os.path.join(args.shots, prog.label.replace(" ", "_") + ".png"),
                               width, height)
        every = read_presents(log)
        if prog.change and every:
            result["change"], result["gaps"] = gaps_in(every, CHANGE_SPAN)
            result["ontitle"], result["titlegaps"] = gaps_in(every, TITLE_SPAN)
        presents = []
        for p in every:
            # Some programs show one frame with two calls (a flip and a rectangle update).
            if t0 <= p <= t1 and (not presents or p - presents[-1] > 1_000_000):
                presents.append(p)
        gaps = [(b - a) / 1e6 for a, b in zip(presents, presents[1:])]
        if len(gaps) >= 2:
            result["frames"] = len(gaps)
            result["mean"] = statistics.fmean(gaps)
            result["sd"] = statistics.pstdev(gaps)
            result["max"] = max(gaps)
    finally:
        if prog.drive:
            display.key("space", False)
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(3)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
    return result


def fmt(v, spec):
    return format(v, spec) if v is not None else "-"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(here, "..", "build"))
    ap.add_argument("--seconds", type=float, default=8.0, help="measured seconds of play")
    ap.add_argument("--settle", type=float, default=6.0,
                    help="seconds of powermanga's play before measuring")
    ap.add_argument("--screen", default="800x600", help="Xvfb screen size")
    ap.add_argument("--paths", action="store_true",
                    help="also run game600 with each present path forced (TVX_PRESENT)")
    ap.add_argument("--only", default="", help="comma-separated labels to run")
    ap.add_argument("--repeat", type=int, default=1, help="rounds, each over every program")
    ap.add_argument("--shots", default="", help="folder for a screenshot of each run")
    ap.add_argument("--smaps", action="store_true", help="resident memory by mapping")
    ap.add_argument("--gaps", action="store_true",
                    help="list the gaps over 50 ms at the change to stage 1")
    ap.add_argument("--compare", action="append", default=[], metavar="NAME=BUILD",
                    help="also run our programs of another build folder, labelled NAME")
    args = ap.parse_args()
    width, height = (int(v) for v in args.screen.split("x"))
    build = os.path.abspath(args.build)
    preload = os.path.join(build, "libpresent_log.so")
    if not os.path.exists(preload):
        print("note: %s missing; no frame intervals" % preload, file=sys.stderr)
        preload = ""
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)

    programs = [our_program(build, "game600", {}, "game600"),
                our_program(build, "game480", {}, "game480")]
    for pair in args.compare:
        tag, _, other = pair.partition("=")
        other = os.path.abspath(other)
        programs += [our_program(other, "game600", {}, "game600 " + tag),
                     our_program(other, "game480", {}, "game480 " + tag)]
    if args.paths:
        programs += [our_program(build, "game600", {"TVX_PRESENT": "texture"}, "game600 texture"),
                     our_program(build, "game600", {"TVX_PRESENT": "surface"}, "game600 surface")]
    workdir = tempfile.mkdtemp(prefix="play_bench.")
    pm = shutil.which("powermanga") or ("/usr/games/powermanga"
                                        if os.path.exists("/usr/games/powermanga") else None)
    if pm:
        # A set-group-id program ignores LD_PRELOAD; a plain copy of it does not.
        copy = os.path.join(workdir, "powermanga")
        shutil.copy(pm, copy)
        programs.append(Program("powermanga", [copy, "--window"], {}, powermanga_drive))
    if args.only:
        wanted = set(args.only.split(","))
        programs = [p for p in programs if p.label in wanted]

    server, name = start_xvfb(width, height)
    results = []
    try:
        time.sleep(0.3)
        display = Display(name)
        display.name = name
        display.server = server
        for _ in range(args.repeat):
            for prog in programs:
                results.append(measure(prog, display, width, height, args, preload, workdir))
                time.sleep(0.5)
        display.close()
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(workdir, ignore_errors=True)

    print(f"Xvfb {width}x{height}, SDL_AUDIODRIVER={os.environ.get('SDL_AUDIODRIVER', 'dummy')}, "
          f"{args.seconds:g} s of play measured per run")
    print(f"{'program':<18}{'title ms':>9}{'shown ms':>9}{'cpu %':>8}{'run %':>8}{'side %':>7}{'X %':>7}{'rss MB':>8}"
          f"{'frames':>7}{'mean ms':>9}{'sd ms':>7}{'max ms':>8}{'change':>8}{'on title':>9}")
    for r in results:
        if "error" in r:
            print(f"{r['label']:<18} {r['error']}")
            continue
        print(f"{r['label']:<18}{fmt(r.get('title'), '9.0f')}{fmt(r.get('shown'), '9.0f')}"
              f"{fmt(r.get('cpu'), '8.1f')}{fmt(r.get('run'), '8.2f')}{fmt(r.get('side'), '7.2f')}{fmt(r.get('xcpu'), '7.1f')}{fmt(r.get('rss'), '8.1f')}"
              f"{fmt(r.get('frames'), '7d')}{fmt(r.get('mean'), '9.2f')}{fmt(r.get('sd'), '7.2f')}"
              f"{fmt(r.get('max'), '8.1f')}{fmt(r.get('change'), '8.1f')}{fmt(r.get('ontitle'), '9.1f')}")
        for mapping, kb in r.get("smaps", []):
            print(f"    {kb / 1024:7.1f} MB  {mapping}")
        if args.gaps and "gaps" in r:
            for key, where in (("titlegaps", "on the title"), ("gaps", "at the change")):
                print(f"    gaps over 50 ms {where}: " +
                      (", ".join(f"{ms:.0f} ms at {at:.2f} s" for at, ms in r[key]) or "none"))
    if args.repeat > 1:
        print(f"over {args.repeat} rounds: median and largest")
        print(f"{'program':<18}{'title ms':>15}{'change ms':>15}{'on title ms':>15}{'max ms':>15}")
        for prog in programs:
            rs = [r for r in results if r["label"] == prog.label and "error" not in r]

            def both(key):
                vals = [r[key] for r in rs if r.get(key) is not None]
                if not vals:
                    return f"{'-':>15}"
                return f"{statistics.median(vals):8.0f}{max(vals):7.0f}"
            print(f"{prog.label:<18}{both('title')}{both('change')}{both('ontitle')}{both('max')}")


if __name__ == "__main__":
    main()
