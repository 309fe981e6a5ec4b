#!/usr/bin/env python3
"""Mutation testing: small plausible mistakes made in the C++ sources, one at
a time, each built and run against the tests, to find the rules the suite
leaves unchecked.

    scripts/mutate.py [options] [FILE|FOLDER ...]
    scripts/mutate.py --changed main            # the lines changed since main
    scripts/mutate.py --seed 7 --max 200 --budget 60 src tools/stagegen
    scripts/mutate.py --resume                  # go on where a run stopped
    scripts/mutate.py --summary                 # the table of a results file

Each mutant is made in a copy of the source tree (build-mutate/tree, built in
build-mutate/build), never in the working tree: the copy is brought up to date
with the working tree at the start of a run, a mutant is written into it,
built, run against the tests of its own room (CTest labels), and, only if it
survives there, against the whole suite; CTest stops at the first failure.
The file is then put back. One line per mutant is printed and appended to the
results file as it comes; --resume skips the mutants already in it.

Survivors that make no difference anyone can see are listed in
scripts/mutate-equivalent.txt, one a line: FILE | MUTATED LINE | REASON.
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

SCRIPT_DIR = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(SCRIPT_DIR)

# The CTest labels (tests/ folder names) that test each room first.
ROOM_LABELS = {
    'src/driver': ['driver'],
    'src/replay': ['replay'],
    'src/frontend': ['frontend', 'attract', 'render'],
    'src/stage': ['stage'],
    'src/objects': ['objects', 'families', 'bosses'],
    'src/render': ['render'],
    'src/platform': ['platform', 'audio'],
    'src/prefs': ['prefs'],
    'tools/braxelsetting': ['settings'],
    'tools/braxelsim': ['sim'],
    'tools/stagegen': ['stagegen'],
}

SOURCE_SUFFIXES = ('.cpp', '.cc')

# ---------------------------------------------------------------------------
# Reading C++ lines: the code of each line with comments, strings and
# character literals blanked out, so that the rules never match inside them.


def code_lines(text):
    """The lines of text, each with comments and literals replaced by spaces
    (same length, so columns agree), and preprocessor lines blanked."""
    out = []
    in_block = False
    for line in text.split('\n'):
        chars = list(line)
        i = 0
        n = len(chars)
        if not in_block and line.lstrip().startswith('#'):
            out.append(' ' * n)
            continue
        while i < n:
            if in_block:
                if line.startswith('*/', i):
                    chars[i] = chars[i + 1] = ' '
                    i += 2
                    in_block = False
                else:
                    chars[i] = ' '
                    i += 1
                continue
            c = line[i]
            if line.startswith('//', i):
                for j in range(i, n):
                    chars[j] = ' '
                break
            if line.startswith('/*', i):
                in_block = True
                chars[i] = chars[i + 1] = ' '
                i += 2
                continue
            if c in '"\'':
                j = i + 1
                while j < n and line[j] != c:
                    j += 2 if line[j] == '\\' else 1
                for k in range(i + 1, min(j, n)):
                    chars[k] = ' '
                i = j + 1
                continue
            i += 1
        out.append(''.join(chars))
    return out


OPERATOR = re.compile(r'<<=|>>=|<<|>>|->|<=|>=|==|!=|&&|\|\||\+\+|--|\+=|-=|[<>+\-]')
RELATIONAL = {'<': '<=', '<=': '<', '>': '>=', '>=': '>', '==': '!=', '!=': '=='}
ARITH = {'+': '-', '-': '+', '+=': '-=', '-=': '+='}
LOGICAL = {'&&': '||', '||': '&&'}
INTEGER = re.compile(r'(?<![\w.])(0[xX][0-9a-fA-F]+|\d+)(?![\w.])')
INDEX = re.compile(r'(?<=[\w\]])\[([^\[\]]+)\]')
CONDITION = re.compile(r'\b(if|while)\s*\(')
RETURN = re.compile(r'\breturn\s+(.+);\s*$')
DECLARATION = re.compile(r'^\s*(static\s+)?(const\s+)?(unsigned\s+)?[A-Za-z_][\w:]*\s*\**\s+[A-Za-z_]\w*\s*\[')
CALL_STATEMENT = re.compile(r'^\s*[A-Za-z_][\w:.]*(->\w+)*\s*\(.*\);\s*$')
NOT_CALLS = {'if', 'while', 'for', 'switch', 'return', 'sizeof', 'delete', 'case', 'static_assert'}
CONSTANT = re.compile(r'^(-?\d+|-?\d*\.\d+f?|true|false|nullptr|0x[0-9a-fA-F]+)$')


def matching_paren(code, open_at):
    depth = 0
    for i in range(open_at, len(code)):
        if code[i] == '(':
            depth += 1
        elif code[i] == ')':
            depth -= 1
            if depth == 0:
                return i
    return -1


def spaced(code, start, end):
    """True when an operator stands between spaces: a binary operator, not
    a template's angle bracket or a unary sign."""
    return start > 0 and end < len(code) and code[start - 1] == ' ' and code[end] == ' '


def line_mutants(line, code):
    """(rule, column, mutated line) for every mutant of one line."""
    found = []

    def put(rule, col, start, end, new):
        found.append((rule, col, line[:start] + new + line[end:]))

    for m in OPERATOR.finditer(code):
        op, s, e = m.group(), m.start(), m.end()
        if op in RELATIONAL and spaced(code, s, e):
            put('relational', s, s, e, RELATIONAL[op])
        elif op in ARITH and spaced(code, s, e):
            put('arith', s, s, e, ARITH[op])
        elif op in LOGICAL:
            put('logical', s, s, e, LOGICAL[op])
    declaration = DECLARATION.match(code)
    for m in INTEGER.finditer(code):
        text = m.group()
        hexa = text.lower().startswith('0x')
        if len(text) > 1 and text[0] == '0' and not hexa:
            continue  # octal: left alone
        value = int(text, 0)
        for delta in (1, -1):
            if value + delta < 0:
                continue
            new = hex(value + delta) if hexa else str(value + delta)
            put('literal', m.start(), m.start(), m.end(), new)
    if not declaration:
        for m in INDEX.finditer(code):
            inner = m.group(1)
            if not inner.strip():
                continue
            for sign in ('+', '-'):
                put('index', m.start(1), m.start(1), m.end(1), '%s %s 1' % (inner.strip(), sign))
    for m in CONDITION.finditer(code):
        open_at = m.end() - 1
        close = matching_paren(code, open_at)
        if close > open_at + 1:
            inner = line[open_at + 1:close]
            put('negate', open_at, open_at + 1, close, '!(%s)' % inner)
    m = RETURN.search(code)
    if m:
        value = line[m.start(1):m.end(1)].strip()
        if value in ('true', 'false'):
            constant = 'false' if value == 'true' else 'true'
        elif value == '0':
            constant = '1'
        elif CONSTANT.match(value):
            constant = '0'
        else:
            constant = '0'
        if matching_paren('(' + code[m.start(1):m.end(1)] + ')', 0) == m.end(1) - m.start(1) + 1:
            put('return', m.start(1), m.start(1), m.end(1), constant)
    m = CALL_STATEMENT.match(code)
    if m and not declaration:
        word = re.match(r'\s*([A-Za-z_]\w*)', code).group(1)
        paren = code.index('(')
        if word not in NOT_CALLS and matching_paren(code, paren) == code.rstrip().rindex(')'):
            indent = line[:len(line) - len(line.lstrip())]
            found.append(('remove-call', len(indent), indent + ';'))
    return found


def file_mutants(path, rel, lines_wanted=None):
    with open(path, encoding='utf-8', errors='replace') as f:
        text = f.read()
    lines = text.split('\n')
    codes = code_lines(text)
    mutants = []
    for number, (line, code) in enumerate(zip(lines, codes), 1):
        if lines_wanted is not None and number not in lines_wanted:
            continue
        if not code.strip():
            continue
        seen = set()
        for rule, col, mutated in line_mutants(line, code):
            if mutated == line or mutated in seen:
                continue
            seen.add(mutated)
            mutants.append({
                'id': '%s:%d:%d:%s:%d' % (rel, number, col, rule, len(seen)),
                'file': rel, 'line': number, 'rule': rule,
                'original': line, 'mutated': mutated,
            })
    return mutants


# ---------------------------------------------------------------------------
# Which files and lines.


def room_of(rel):
    parts = rel.split('/')
    return '/'.join(parts[:2]) if len(parts) > 2 else parts[0]


def labels_of(room):
    return ROOM_LABELS.get(room, [room.split('/')[-1]])


def expand_paths(source, names):
    files = []
    for name in names:
        full = os.path.join(source, name)
        if os.path.isdir(full):
            for dirpath, _, filenames in os.walk(full):
                for fn in filenames:
                    if fn.endswith(SOURCE_SUFFIXES):
                        files.append(os.path.relpath(os.path.join(dirpath, fn), source))
        elif os.path.isfile(full):
            files.append(os.path.relpath(full, source))
        else:
            sys.exit('mutate: no such file or folder: %s' % name)
    return sorted(set(files))


def changed_lines(source, base, names):
    """{file: set of line numbers} that the working tree changed since base."""
    cmd = ['git', '-C', source, 'diff', '-U0', '--no-color', base, '--'] + (names or [])
    diff = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    result = {}
    current = None
    for line in diff.split('\n'):
        if line.startswith('+++ '):
            current = line[6:] if line.startswith('+++ b/') else None
            if current and not current.endswith(SOURCE_SUFFIXES + ('.h',)):
                current = None
        elif line.startswith('@@') and current:
            m = re.match(r'@@ -\S+ \+(\d+)(?:,(\d+))? @@', line)
            first, count = int(m.group(1)), int(m.group(2) or 1)
            result.setdefault(current, set()).update(range(first, first + count))
    return {f: lines for f, lines in result.items() if lines}


def load_equivalents(path):
    known = set()
    if not os.path.exists(path):
        return known
    with open(path, encoding='utf-8') as f:
        for raw in f:
            if not raw.strip() or raw.lstrip().startswith('#'):
                continue
            parts = raw.rstrip('\n').split(' | ')
            if len(parts) >= 3:  # the mutated line may hold ' | ' itself
                known.add((parts[0].strip(), ' | '.join(parts[1:-1]).strip()))
    return known


# ---------------------------------------------------------------------------
# The tree of the mutants, its build and the tests.


def sync_tree(source, tree):
    """Makes tree a copy of source (without .git and build folders); files
    whose bytes are the same keep their time, so nothing is rebuilt."""
    wanted = set()
    for dirpath, dirnames, filenames in os.walk(source):
        rel_dir = os.path.relpath(dirpath, source)
        if rel_dir == '.':
            dirnames[:] = [d for d in dirnames if d != '.git' and not d.startswith('build')]
        for fn in filenames:
            rel = os.path.normpath(os.path.join(rel_dir, fn))
            wanted.add(rel)
            src = os.path.join(source, rel)
            dst = os.path.join(tree, rel)
            if os.path.islink(src):
                continue
            if os.path.exists(dst) and same_bytes(src, dst):
                continue
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copy2(src, dst)
            os.utime(dst)
    for dirpath, _, filenames in os.walk(tree):
        for fn in filenames:
            rel = os.path.normpath(os.path.relpath(os.path.join(dirpath, fn), tree))
            if rel not in wanted:
                os.remove(os.path.join(tree, rel))


def same_bytes(a, b):
    if os.path.getsize(a) != os.path.getsize(b):
        return False
    with open(a, 'rb') as fa, open(b, 'rb') as fb:
        return fa.read() == fb.read()


class Runner:
    def __init__(self, args):
        self.args = args
        self.tree = os.path.join(args.work, 'tree')
        self.build = os.path.join(args.work, 'build')
        self.targets = {}
        self.timeout = args.test_timeout
        self.left_out = []

    def run(self, cmd, timeout=None, log=None):
        """(exit code, output) of cmd in a session of its own; on timeout the
        whole session is ended and the code is None."""
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True, errors='replace', start_new_session=True)
        try:
            out, _ = proc.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            out, _ = proc.communicate()
            return None, out
        except BaseException:
            os.killpg(proc.pid, signal.SIGKILL)  # interrupted: no build or test left behind
            raise
        if log:
            with open(log, 'w') as f:
                f.write(out)
        return proc.returncode, out

    def configure(self):
        sync_tree(self.args.source, self.tree)
        cmd = ['cmake', '-S', self.tree, '-B', self.build] + self.args.cmake_arg
        code, out = self.run(cmd)
        if code != 0:
            sys.exit('mutate: configure failed:\n' + out[-3000:])

    def build_targets(self, targets):
        cmd = ['cmake', '--build', self.build, '-j%d' % self.args.jobs]
        for t in targets or []:
            cmd += ['--target', t]
        code, out = self.run(cmd, timeout=self.args.build_timeout)
        return code == 0, out

    def label_regex(self, labels):
        return '^(%s)$' % '|'.join(re.escape(l) for l in labels)

    def room_targets(self, labels):
        """The programs the room's tests run, as build targets."""
        key = tuple(labels)
        if key not in self.targets:
            code, out = self.run(['ctest', '--test-dir', self.build, '-N', '-L', self.label_regex(labels),
                                  '--show-only=json-v1'])
            names = set()
            if code == 0:
                for test in json.loads(out[out.index('{'):]).get('tests', []):
                    for word in test.get('command', []):
                        if word.startswith(self.build) and os.access(word, os.X_OK) and not word.endswith('.sh'):
                            names.add(os.path.basename(word))
            self.targets[key] = sorted(names)
        return self.targets[key]

    def verdict(self, labels=None):
        """As ctest(), but a failure counts only if the failing test fails
        again when run alone: one that passes alone failed for the load of
        the machine, and the run goes on without it."""
        flaky = []
        while True:
            status, first = self.ctest(labels, skip=flaky)
            if status != 'fail' or first.startswith('ctest exit') or len(flaky) >= 3:
                return status, first
            alone, _ = self.ctest(names=[first])
            if alone != 'pass':
                return status, first
            say('  (%s failed in the run and passed alone: run again without it)' % first)
            flaky.append(first)

    def ctest(self, labels=None, stop=True, skip=(), names=None):
        """'pass', 'fail' (with the first failing test) or 'timeout'."""
        # A test that fails is run once more: on a loaded machine a test
        # that waits on a window can fail once on its own; a mutant's fault
        # fails it twice.
        cmd = ['ctest', '--test-dir', self.build, '-j%d' % self.args.jobs,
               '--output-on-failure', '--repeat', 'until-pass:2']
        if stop:
            cmd.append('--stop-on-failure')
        if self.left_out or skip:
            cmd += ['-E', '^(%s)$' % '|'.join(re.escape(t) for t in self.left_out + list(skip))]
        if names:
            cmd = cmd[:cmd.index('--repeat')] + ['-R', '^(%s)$' % '|'.join(re.escape(t) for t in names)]
        if labels:
            cmd += ['-L', self.label_regex(labels)]
        if self.args.skip_label:
            cmd += ['-LE', self.label_regex(self.args.skip_label.split(','))]
        code, out = self.run(cmd, timeout=self.timeout)
        if code is None:
            return 'timeout', ''
        if code == 0:
            return 'pass', ''
        # CTest's closing list of failures; the list of tests that did not
        # run (disabled ones) follows its own heading and is no failure.
        failures = out.split('The following tests FAILED:', 1)
        failed = re.findall(r'\d+ - (\S+) \([^)]*\)', failures[1]) if len(failures) == 2 else []
        if not failed:
            failed = re.findall(r'Test\s+#\d+: (\S+) \.+\**(?:Failed|Timeout|Exception|Subprocess)', out)
        if not stop:
            return 'fail', failed
        return 'fail', failed[0] if failed else 'ctest exit %d' % code

    def baseline(self):
        start = time.time()
        ok, out = self.build_targets(None)
        if not ok:
            sys.exit('mutate: the unmutated tree does not build:\n' + out[-3000:])
        built = time.time()
        status, failed = self.ctest(stop=False)
        if status == 'timeout':
            sys.exit('mutate: the unmutated suite did not end in time')
        if status != 'pass':
            if not failed or len(failed) > 5:
                sys.exit('mutate: the unmutated tree fails its tests (%s); fix that first' % ', '.join(failed))
            # Tests that fail without a mutant (twice in a row) say nothing
            # about mutants: they are left out of this run, and named.
            self.left_out = failed
            say('mutate: left out, failing on the unmutated tree: %s' % ', '.join(failed))
        suite = time.time() - built
        if self.timeout is None:
            self.timeout = max(60.0, 3 * suite + 30)
        say('baseline: built in %.0f s, suite passed in %.0f s; test time limit %.0f s'
            % (built - start, suite, self.timeout))

    def try_mutant(self, mutant):
        path = os.path.join(self.tree, mutant['file'])
        with open(path, encoding='utf-8', errors='surrogateescape') as f:
            original = f.read()
        lines = original.split('\n')
        lines[mutant['line'] - 1] = mutant['mutated']
        try:
            with open(path, 'w', encoding='utf-8', errors='surrogateescape') as f:
                f.write('\n'.join(lines))
            return self.judge(labels_of(room_of(mutant['file'])))
        finally:
            with open(path, 'w', encoding='utf-8', errors='surrogateescape') as f:
                f.write(original)

    def judge(self, labels):
        targets = self.room_targets(labels)
        if targets:
            ok, _ = self.build_targets(targets)
            if not ok:
                return 'not built', ''
            status, first = self.verdict(labels)
            if status != 'pass':
                return 'killed', 'room: ' + (first or status)
        ok, _ = self.build_targets(None)
        if not ok:
            return 'not built', ''
        status, first = self.verdict()
        if status != 'pass':
            return 'killed', 'suite: ' + (first or status)
        return 'survived', ''


# ---------------------------------------------------------------------------
# Results.


def say(text):
    print(text, flush=True)


def result_line(r):
    where = '%s:%d' % (r['file'], r['line'])
    text = '%-9s %-40s %s' % (r['status'], where, r['mutated'].strip())
    if r.get('by'):
        text += '   [%s]' % r['by']
    return text


def read_results(path):
    results = []
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            for raw in f:
                raw = raw.strip()
                if raw:
                    try:
                        results.append(json.loads(raw))
                    except ValueError:
                        pass  # a line cut short by an interruption
    return results


def summary(results, equivalents):
    rooms = {}
    for r in results:
        status = r['status']
        if status == 'survived' and (r['file'], r['mutated'].strip()) in equivalents:
            status = 'equivalent'
        row = rooms.setdefault(room_of(r['file']), {'killed': 0, 'survived': 0, 'not built': 0, 'equivalent': 0})
        row[status] += 1
    lines = ['%-22s %7s %9s %10s %10s %8s' % ('room', 'killed', 'survived', 'not built', 'equivalent', 'killed%')]
    total = {'killed': 0, 'survived': 0, 'not built': 0, 'equivalent': 0}
    for room in sorted(rooms) + ['all']:
        row = total if room == 'all' else rooms[room]
        if room != 'all':
            for k in total:
                total[k] += row[k]
        judged = row['killed'] + row['survived']
        rate = '%.1f' % (100.0 * row['killed'] / judged) if judged else '-'
        lines.append('%-22s %7d %9d %10d %10d %8s' % (room, row['killed'], row['survived'],
                                                      row['not built'], row['equivalent'], rate))
    return '\n'.join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('paths', nargs='*', help='files or folders to mutate (default: src tools/braxelsetting tools/stagegen)')
    parser.add_argument('--changed', metavar='BASE', help='only the lines changed since the git revision BASE')
    parser.add_argument('--seed', type=int, default=1, help='seed of the sample (default 1)')
    parser.add_argument('--max', type=int, default=0, metavar='N', help='at most N mutants (default: all)')
    parser.add_argument('--budget', type=float, default=0, metavar='MINUTES', help='start no mutant after this many minutes')
    parser.add_argument('--resume', action='store_true', help='keep the results file and skip the mutants in it')
    parser.add_argument('--retry-survivors', action='store_true', help='with --resume: judge the survivors again')
    parser.add_argument('--results', help='results file, one JSON line a mutant (default WORK/results.jsonl)')
    parser.add_argument('--summary', action='store_true', help='print the table of the results file and stop')
    parser.add_argument('--list', action='store_true', help='print the sampled mutants, run nothing')
    parser.add_argument('--source', default=REPO, help='the source tree (default: this checkout)')
    parser.add_argument('--work', help='folder of the copy and its build (default SOURCE/build-mutate)')
    parser.add_argument('--equivalent', default=os.path.join(SCRIPT_DIR, 'mutate-equivalent.txt'),
                        help='list of known equivalent mutants')
    parser.add_argument('--cmake-arg', action='append', default=None, help='configure argument of the build (repeatable)')
    parser.add_argument('--jobs', type=int, default=2, help='build and test jobs (default 2)')
    parser.add_argument('--test-timeout', type=float, default=None, help='seconds a test run may take (default: 3x the baseline suite + 30)')
    parser.add_argument('--build-timeout', type=float, default=1800, help='seconds a build may take')
    # The package's tests build the whole game again to check only where it
    # installs; this tester's own test checks only the tester.
    parser.add_argument('--skip-label', default='install,mutate',
                        help='CTest labels never run (default install,mutate; comma-separated)')
    parser.add_argument('--no-baseline', action='store_true', help='skip the unmutated build and test run')
    args = parser.parse_args()
    args.source = os.path.abspath(args.source)
    args.work = os.path.abspath(args.work or os.path.join(args.source, 'build-mutate'))
    results_path = args.results or os.path.join(args.work, 'results.jsonl')
    equivalents = load_equivalents(args.equivalent)
    if args.cmake_arg is None:
        args.cmake_arg = ['-DBRAXEL_BENCH=OFF', '-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DNDEBUG']
        resources = os.path.join(args.source, 'build', 'resources')
        if os.path.isdir(resources):
            args.cmake_arg.append('-DBRAXEL_RESOURCE_SOURCE=' + resources)

    if args.summary:
        say(summary(read_results(results_path), equivalents))
        return 0

    names = args.paths or ['src', 'tools/braxelsetting', 'tools/stagegen']
    if args.changed:
        wanted = changed_lines(args.source, args.changed, args.paths)
        files = sorted(wanted)
    else:
        wanted = None
        files = expand_paths(args.source, names)
    mutants = []
    for rel in files:
        if not os.path.exists(os.path.join(args.source, rel)):
            continue
        mutants += file_mutants(os.path.join(args.source, rel), rel, wanted.get(rel) if wanted else None)
    total = len(mutants)
    random.Random(args.seed).shuffle(mutants)
    mutants = [m for m in mutants if (m['file'], m['mutated'].strip()) not in equivalents]
    if args.max:
        mutants = mutants[:args.max]

    if args.list:
        for m in mutants:
            say('%s:%d  %-11s %s' % (m['file'], m['line'], m['rule'], m['mutated'].strip()))
        say('%d of %d mutants' % (len(mutants), total))
        return 0

    os.makedirs(args.work, exist_ok=True)
    done = {}
    if args.resume:
        done = {r['id']: r for r in read_results(results_path)}
        if args.retry_survivors:
            # After new tests: the survivors are judged again, the rest kept.
            done = {k: r for k, r in done.items() if r['status'] != 'survived'}
            with open(results_path, 'w', encoding='utf-8') as out:
                for r in done.values():
                    out.write(json.dumps(r) + '\n')
    elif os.path.exists(results_path):
        os.remove(results_path)
    todo = [m for m in mutants if m['id'] not in done]
    say('%d mutants sampled of %d (seed %d), %d already done' % (len(mutants), total, args.seed, len(mutants) - len(todo)))

    # Ended by a signal: the mutated file is put back and the command under
    # way ended (see Runner.run), as for Ctrl-C.
    signal.signal(signal.SIGTERM, lambda *_: (_ for _ in ()).throw(KeyboardInterrupt()))
    runner = Runner(args)
    runner.configure()
    if not args.no_baseline and todo:
        runner.baseline()
    elif runner.timeout is None:
        runner.timeout = 900.0
    started = time.time()
    ran = 0
    with open(results_path, 'a', encoding='utf-8') as out:
        for m in todo:
            if args.budget and time.time() - started > args.budget * 60:
                say('time budget spent; --resume goes on from here')
                break
            t0 = time.time()
            status, by = runner.try_mutant(m)
            r = dict(m, status=status, by=by, seconds=round(time.time() - t0, 1))
            out.write(json.dumps(r) + '\n')
            out.flush()
            done[m['id']] = r
            ran += 1
            say(result_line(r))
    # Put the tree back to the source as it is.
    sync_tree(args.source, runner.tree)
    elapsed = time.time() - started
    if ran:
        say('%d mutants in %.0f s: %.0f an hour' % (ran, elapsed, ran * 3600.0 / max(elapsed, 1)))
    ids = {m['id'] for m in mutants}
    say(summary([r for r in done.values() if r['id'] in ids], equivalents))
    survivors = [r for r in done.values() if r['id'] in ids and r['status'] == 'survived'
                 and (r['file'], r['mutated'].strip()) not in equivalents]
    return 1 if survivors else 0


if __name__ == '__main__':
    sys.exit(main())
