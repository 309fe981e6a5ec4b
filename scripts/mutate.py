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
import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCRIPT_DIR = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(SCRIPT_DIR)

# The CTest labels (tests/ folder names) that test each room first.
ROOM_LABELS = {
    'src/driver': ['driver'],
    'src/replay': ['replay'],
    'src/viewer': ['replay'],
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
HEADER_SUFFIXES = ('.h',)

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
ZERO_HEX_FLOAT = re.compile(r'(?<![\w.])0[xX]0*(?:\.0*)?[pP][+-]?$')
INDEX = re.compile(r'(?<=[\w\]])\[([^\[\]]+)\]')
CONDITION = re.compile(r'\b(if|while)\s*\(')
RETURN = re.compile(r'\breturn\s+(.+);\s*$')
DECLARATION = re.compile(r'^\s*(static\s+)?(const\s+)?(unsigned\s+)?[A-Za-z_][\w:]*\s*\**\s+[A-Za-z_]\w*\s*\[')
CALL_STATEMENT = re.compile(r'^\s*[A-Za-z_][\w:.]*(->\w+)*\s*\(.*\);\s*$')
NOT_CALLS = {'if', 'while', 'for', 'switch', 'return', 'sizeof', 'delete', 'case', 'static_assert'}
SIZEOF_OPERAND = re.compile(r'\bsizeof\s*\(?\s*[\w.]+(\[[^\[\]]*\]|\.\w+|->\w+)*$')
CONSTANT = re.compile(r'^(-?\d+|-?\d*\.\d+f?|true|false|nullptr|0x[0-9a-fA-F]+)$')


# Rules whose mutants are made but never sampled: nothing can tell them.
UNSAMPLED = ('size', 'sizeof-index')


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
        if ZERO_HEX_FLOAT.search(code[:m.start()]):
            continue  # the exponent of a zero: zero at any scale
        value = int(text, 0)
        for delta in (1, -1):
            if value + delta < 0:
                continue
            new = hex(value + delta) if hexa else str(value + delta)
            # One more in the size of an array being declared changes
            # nothing anyone can see, but for a few bytes of memory: made,
            # but left out of every sample. (One less is kept: a buffer
            # filled up to its sizeof cuts its text one character short.)
            size = (delta == 1 and declaration and code[:m.start()].rstrip().endswith('[')
                    and code[m.end():].lstrip().startswith(']'))
            put('size' if size else 'literal', m.start(), m.start(), m.end(), new)
    if not declaration:
        for m in INDEX.finditer(code):
            inner = m.group(1)
            if not inner.strip():
                continue
            # An element named only for its size (sizeof a[0]) is never
            # read: any index gives the same size. Made, but left out of
            # every sample, as the array sizes above.
            rule = 'sizeof-index' if SIZEOF_OPERAND.search(code[:m.start()]) else 'index'
            for sign in ('+', '-'):
                put(rule, m.start(1), m.start(1), m.end(1), '%s %s 1' % (inner.strip(), sign))
    for m in CONDITION.finditer(code):
        open_at = m.end() - 1
        close = matching_paren(code, open_at)
        if close > open_at + 1:
            inner = line[open_at + 1:close]
            put('negate', open_at, open_at + 1, close, '!(%s)' % inner)
    m = RETURN.search(code)
    if m:
        value = line[m.start(1):m.end(1)].strip()
        if value in ('nullptr', 'NULL'):
            constant = None  # 0 is the same null pointer: no mutant
        elif value in ('true', 'false'):
            constant = 'false' if value == 'true' else 'true'
        elif value == '0':
            constant = '1'
        elif CONSTANT.match(value):
            constant = '0'
        else:
            constant = '0'
        if constant and matching_paren('(' + code[m.start(1):m.end(1)] + ')', 0) == m.end(1) - m.start(1) + 1:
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
            if current and not current.endswith(SOURCE_SUFFIXES + HEADER_SUFFIXES):
                current = None
        elif line.startswith('@@') and current:
            m = re.match(r'@@ -\S+ \+(\d+)(?:,(\d+))? @@', line)
            first, count = int(m.group(1)), int(m.group(2) or 1)
            result.setdefault(current, set()).update(range(first, first + count))
    return {f: lines for f, lines in result.items() if lines}


# A listed mutant whose reason starts so is no equivalent: the plain suite
# cannot see it, but the sanitizer run does (a read past an array), and it
# counts as killed there without being run here.
SANITIZERS = 'sanitizers:'


def load_equivalents(path):
    """The list of known mutants: (file, mutated line, line or None) -> why."""
    known = {}
    if not os.path.exists(path):
        return known
    with open(path, encoding='utf-8') as f:
        for raw in f:
            if not raw.strip() or raw.lstrip().startswith('#'):
                continue
            parts = raw.rstrip('\n').split(' | ')
            if len(parts) >= 3:  # the mutated line may hold ' | ' itself
                # FILE:LINE when the same mutated text is made elsewhere in
                # the file too and is not equivalent there.
                place = re.match(r'^(.*?)(?::(\d+))?$', parts[0].strip())
                line = int(place.group(2)) if place.group(2) else None
                known[(place.group(1), ' | '.join(parts[1:-1]).strip(), line)] = parts[-1].strip()
    return known


def listed_reason(mutant, known):
    text = mutant['mutated'].strip()
    return known.get((mutant['file'], text, mutant['line']), known.get((mutant['file'], text, None)))


def is_equivalent(mutant, known):
    reason = listed_reason(mutant, known)
    return reason is not None and not reason.startswith(SANITIZERS)


def caught_by_sanitizers(mutant, known):
    reason = listed_reason(mutant, known)
    return reason is not None and reason.startswith(SANITIZERS)


# ---------------------------------------------------------------------------
# The tree of the mutants, its build and the tests.


def failed_tests(out):
    """The names of the failing tests in CTest's output: its closing list of
    failures (the list of tests that did not run, disabled ones, follows its
    own heading and is no failure), else the lines of the tests that failed.
    A parameterised case's name is followed by its parameter ("  # GetParam()
    = ...")."""
    failures = out.split('The following tests FAILED:', 1)
    failed = re.findall(r'^\s*\d+ - (\S+)', failures[1], re.M) if len(failures) == 2 else []
    if not failed:
        failed = re.findall(r'Test\s+#\d+: (\S+)[^\n]*? \.+\**(?:Failed|Timeout|Exception|Subprocess)', out)
    return list(dict.fromkeys(failed))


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


# Files that change neither the build nor what a test sees: the tool itself,
# its list of equivalent mutants and its results.
UNTESTED = (os.path.join('scripts', 'mutate'), os.path.join('tests', 'mutate', 'first-run'))


def tree_digest(tree):
    """A digest of every file of the copy: the coverage of the tests is taken
    again whenever a source or a test changed."""
    digest = hashlib.sha1()
    for dirpath, dirnames, filenames in os.walk(tree):
        dirnames.sort()
        for fn in sorted(filenames):
            path = os.path.join(dirpath, fn)
            rel = os.path.relpath(path, tree)
            if rel.startswith(UNTESTED):
                continue
            digest.update(rel.encode())
            with open(path, 'rb') as f:
                digest.update(hashlib.sha1(f.read()).digest())
    return digest.hexdigest()


def folder_digest(folder):
    return tree_digest(folder) if os.path.isdir(folder) else ''


class Runner:
    """The copy's build and its tests.

    The tests are known one by one (number, program, labels). When the build
    is instrumented for coverage (the default), the unmutated suite is run one
    test at a time, each writing its counts under a folder of its own, so
    that the run knows, for every line, which tests execute it. A mutant's
    room tests that execute its line are run first; if it survives them, the
    other tests that execute it (for a line without a count of its own, those
    that run its function; outside every function, such as a row of a table,
    every test of the programs that link its file) are run after. A mutant
    whose build changes what the build generates (the built-in timetable) is
    run against the whole suite."""

    def __init__(self, args):
        self.args = args
        self.tree = os.path.join(args.work, 'tree')
        self.build = os.path.join(args.work, 'build')
        self.targets = {}
        self.timeout = args.test_timeout
        self.left_out = []
        self.tests = []
        self.cover = None
        self.objects = {}
        self.generated = ''
        self.skip = set(args.skip_label.split(',')) if args.skip_label else set()
        # Counts written by the mutants' runs go to a scratch folder, emptied
        # after each run, never into the build.
        base = '/dev/shm' if os.path.isdir('/dev/shm') and os.access('/dev/shm', os.W_OK) else args.work
        self.scratch = tempfile.mkdtemp(prefix='mutate-counts-', dir=base)
        os.makedirs(args.work, exist_ok=True)
        self.gcov_errors = os.path.join(args.work, 'gcov-errors.txt')
        with open(self.gcov_errors, 'w'):
            pass
        os.chmod(self.gcov_errors, 0o666)
        self.cpu = 0.0

    def close(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def run(self, cmd, timeout=None, log=None, counts=None):
        """(exit code, output) of cmd in a session of its own; on timeout the
        whole session is ended and the code is None. counts: the folder the
        coverage counts go to (default: the scratch folder)."""
        # A test's child may run as another user (the prefs tests play as
        # nobody): the folder is open to it. What the counting code has to
        # say goes to a file where it can (some of its complaints go to
        # standard error regardless: a child silences them, child_exit).
        prefix = counts or self.scratch
        os.makedirs(prefix, exist_ok=True)
        os.chmod(prefix, 0o777)
        env = dict(os.environ, GCOV_PREFIX=prefix, GCOV_ERROR_FILE=self.gcov_errors)
        if counts:
            env['BRAXEL_COVERAGE'] = '1'  # a game still running at a test's end is ended, not killed
        before = os.times()
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env,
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
        finally:
            after = os.times()
            self.cpu += (after.children_user - before.children_user) + (after.children_system - before.children_system)
            if not counts:
                shutil.rmtree(self.scratch, ignore_errors=True)
                os.makedirs(self.scratch, exist_ok=True)
        if log:
            with open(log, 'w') as f:
                f.write(out)
        return proc.returncode, out

    def configure(self):
        sync_tree(self.args.source, self.tree)
        # make compiles an object again when its flags change, not when only
        # the compile rule does (the seed of each object): a build made with
        # other configure arguments is started over, so that every object
        # comes from this rule and a mutant's can be compared with it.
        stamp = os.path.join(self.args.work, 'configured-with.json')
        wanted = json.dumps(self.args.cmake_arg)
        had = None
        if os.path.exists(stamp):
            with open(stamp, encoding='utf-8') as f:
                had = f.read()
        if had != wanted and os.path.isdir(self.build):
            shutil.rmtree(self.build)
        cmd = ['cmake', '-S', self.tree, '-B', self.build] + self.args.cmake_arg
        code, out = self.run(cmd)
        if code != 0:
            sys.exit('mutate: configure failed:\n' + out[-3000:])
        with open(stamp, 'w', encoding='utf-8') as f:
            f.write(wanted)

    def build_targets(self, targets):
        cmd = ['cmake', '--build', self.build, '-j%d' % self.args.jobs]
        for t in targets or []:
            cmd += ['--target', t]
        code, out = self.run(cmd, timeout=self.args.build_timeout)
        return code == 0, out

    # -- The tests, one by one.

    def list_tests(self):
        """Every test of the build: its number (as ctest -I counts), name,
        labels, the build's program it runs ('' for none) and whether it is
        a fixture's setup or cleanup."""
        code, out = self.run(['ctest', '--test-dir', self.build, '-N', '--show-only=json-v1'])
        if code != 0:
            sys.exit('mutate: ctest cannot list the tests:\n' + out[-3000:])
        tests = []
        for number, test in enumerate(json.loads(out[out.index('{'):]).get('tests', []), 1):
            props = {p['name']: p['value'] for p in test.get('properties', [])}
            program = ''
            for word in test.get('command', []):
                if word.startswith(self.build + os.sep) and os.access(word, os.X_OK) and not word.endswith('.sh'):
                    program = os.path.relpath(word, self.build)
                    break
            tests.append({'number': number, 'name': test['name'], 'labels': props.get('LABELS', []),
                          'program': program,
                          'fixture': 'FIXTURES_SETUP' in props or 'FIXTURES_CLEANUP' in props,
                          'setup': props.get('FIXTURES_SETUP', []),
                          'needs': props.get('FIXTURES_REQUIRED', [])})
        self.tests = tests
        # Fixtures that a skipped test makes (the package, built and
        # installed), and those whose setup needs one (the install tests'
        # X server): CTest makes them anew for each run that needs them.
        made = {f for t in tests if self.skip.intersection(t['labels']) for f in t['setup']}
        while True:
            more = {f for t in tests if made.intersection(t['needs']) for f in t['setup']} - made
            if not more:
                break
            made |= more
        self.made_by_skipped = made

    def runnable(self):
        return [t for t in self.tests if not t['fixture'] and not self.skip.intersection(t['labels'])
                and t['name'] not in self.left_out]

    def room_tests(self, labels):
        return [t for t in self.runnable() if set(labels).intersection(t['labels'])]

    def room_targets(self, labels):
        """The programs the room's tests run, as build targets."""
        key = tuple(labels)
        if key not in self.targets:
            self.targets[key] = sorted({os.path.basename(t['program']) for t in self.room_tests(labels)
                                        if t['program']})
        return self.targets[key]

    def verdict(self, tests):
        """As ctest(), but a failure counts only if the failing test fails
        again when run alone: one that passes alone failed for the load of
        the machine, and the run goes on without it."""
        tests = list(tests)
        for _ in range(4):
            status, first = self.ctest(tests)
            if status != 'fail' or first.startswith('ctest exit'):
                return status, first
            alone = [t for t in tests if t['name'] == first]
            if not alone or self.ctest(alone)[0] != 'pass':
                return status, first
            say('  (%s failed in the run and passed alone: run again without it)' % first)
            tests = [t for t in tests if t['name'] != first]
        return status, first

    def ctest(self, tests, stop=True, counts=None):
        """'pass', 'fail' (with the first failing test; with stop=False, the
        list of them) or 'timeout', for the given tests (and the fixtures
        they need, which CTest adds)."""
        if not tests:
            return 'pass', '' if stop else []
        # A test that fails is run once more: on a loaded machine a test
        # that waits on a window can fail once on its own; a mutant's fault
        # fails it twice.
        cmd = ['ctest', '--test-dir', self.build, '-j%d' % self.args.test_jobs,
               '--output-on-failure', '--repeat', 'until-pass:2',
               '-I', '0,0,0,' + ','.join(str(t['number']) for t in tests)]
        if stop:
            cmd.append('--stop-on-failure')
        code, out = self.run(cmd, timeout=self.timeout, counts=counts)
        if code is None:
            return 'timeout', '' if stop else []
        if code == 0:
            return 'pass', '' if stop else []
        failed = failed_tests(out)
        if not stop:
            return 'fail', failed
        return 'fail', failed[0] if failed else 'ctest exit %d' % code

    # -- The unmutated run and the map of what each program executes.

    def baseline(self, run_tests=True):
        """Builds the unmutated copy and runs its suite (once for a given
        state of the sources: what it found is kept in WORK/coverage.json)."""
        start = time.time()
        ok, out = self.build_targets(None)
        if not ok:
            sys.exit('mutate: the unmutated tree does not build:\n' + out[-3000:])
        built = time.time()
        self.list_tests()
        self.find_objects()
        self.generated = folder_digest(os.path.join(self.build, 'generated'))
        digest = tree_digest(self.tree)
        saved = self.load_cover(digest)
        if saved:
            self.cover, self.left_out, suite = saved
            say('baseline: built in %.0f s; the suite already ran on these sources' % (built - start))
        elif not run_tests:
            suite = 300.0
        else:
            failed = self.measure()
            if len(failed) > 5:
                sys.exit('mutate: the unmutated tree fails its tests (%s); fix that first' % ', '.join(failed))
            if failed:
                # Tests that fail without a mutant (twice in a row) say
                # nothing about mutants: they are left out of this run, and named.
                say('mutate: left out, failing on the unmutated tree: %s' % ', '.join(failed))
            self.left_out = failed
            suite = time.time() - built
            self.save_cover(digest, suite)
            say('baseline: built in %.0f s, suite passed in %.0f s' % (built - start, suite))
        if self.timeout is None:
            self.timeout = max(60.0, 3 * suite + 30)
        say('test time limit %.0f s' % self.timeout)

    def measure(self):
        """Runs the unmutated suite, each test of a program alone with
        counts of its own when the build counts; returns the failing tests."""
        counted = self.counts_built()
        groups = {}
        for t in self.runnable():
            if counted and t['program'] and self.made_by_skipped.intersection(t['needs']):
                # Its fixture is long to make: one run for the program's
                # tests that need it, each counted as running all they ran.
                groups.setdefault(t['program'], (t['program'], []))[1].append(t)
            elif counted and t['program']:
                groups[t['name']] = (t['program'], [t])
            else:
                groups.setdefault('', ('', []))[1].append(t)
        failed = []
        counts = os.path.join(self.args.work, 'counts')
        shutil.rmtree(counts, ignore_errors=True)
        cover = {}
        self.gather_counts(None)
        for name, (program, tests) in sorted(groups.items()):
            folder = os.path.join(counts, name.replace(os.sep, '_') or 'other')
            status, failing = self.ctest(tests, stop=False, counts=folder)
            if status == 'timeout':
                sys.exit('mutate: the unmutated tests of %s did not end in time' % (name or 'the suite'))
            failed += failing
            self.gather_counts(folder)
            if counted and program:
                self.read_counts(folder, program, [t['name'] for t in tests], cover)
                shutil.rmtree(folder, ignore_errors=True)
        self.cover = cover if counted else None
        return failed

    def counts_built(self):
        """True when the build writes coverage counts (.gcno beside the objects)."""
        return any(os.path.exists(o[:-2] + '.gcno') for objs in self.objects.values() for o in objs)

    def gather_counts(self, folder):
        """Moves the counts written beside the objects into folder (None:
        deletes them): a program that a test starts with an environment of
        its own (the installed game) writes there, not under GCOV_PREFIX."""
        for dirpath, _, filenames in os.walk(self.build):
            for fn in filenames:
                if fn.endswith('.gcda'):
                    path = os.path.join(dirpath, fn)
                    if folder:
                        os.makedirs(folder + dirpath, exist_ok=True)
                        shutil.move(path, folder + path)
                    else:
                        os.remove(path)

    def read_counts(self, folder, program, tests, cover):
        """Adds to cover what the named tests of program ran: for each
        source file of the tree, the programs that link it and, line by line,
        the tests that execute it."""
        by_dir = {}
        for dirpath, _, filenames in os.walk(folder):
            for fn in filenames:
                if fn.endswith('.gcda'):
                    note = os.path.join(dirpath[len(folder):], fn)[:-5] + '.gcno'
                    if os.path.exists(note):
                        shutil.copy(note, os.path.join(dirpath, os.path.basename(note)))
                        by_dir.setdefault(dirpath, []).append(fn)
        for dirpath, names in by_dir.items():
            proc = subprocess.run(['gcov', '--json-format', '--stdout'] + sorted(names), cwd=dirpath,
                                  capture_output=True, text=True, errors='replace')
            for raw in proc.stdout.split('\n'):
                if not raw.strip().startswith('{'):
                    continue
                data = json.loads(raw)
                for f in data.get('files', []):
                    # Relative names are the tree's (the build maps its
                    # folder to '.'); CMake names the sources in full.
                    path = os.path.join(self.tree, f['file'])
                    rel = os.path.relpath(os.path.normpath(path), self.tree)
                    if rel.startswith('..') or not rel.endswith(SOURCE_SUFFIXES):
                        continue
                    entry = cover.setdefault(rel, {'linked': [], 'lines': {}})
                    if program not in entry['linked']:
                        entry['linked'].append(program)
                    for line in f.get('lines', []):
                        runs = entry['lines'].setdefault(str(line['line_number']), [])
                        if line['count']:
                            runs.extend(t for t in tests if t not in runs)
                    # A line the compiler folded into its neighbours has no
                    # count of its own: it runs only inside its function.
                    functions = entry.setdefault('functions', {})
                    for fn in f.get('functions', []):
                        runs = functions.setdefault('%d %d' % (fn['start_line'], fn['end_line']), [])
                        if fn['execution_count']:
                            runs.extend(t for t in tests if t not in runs)

    def cover_path(self):
        return os.path.join(self.args.work, 'coverage.json')

    def load_cover(self, digest):
        try:
            with open(self.cover_path(), encoding='utf-8') as f:
                saved = json.load(f)
        except (OSError, ValueError):
            return None
        if (saved.get('digest') != digest or saved.get('skip') != sorted(self.skip)
                or saved.get('lines_by') != 'test' or saved.get('functions') != 1 or saved.get('children') != 1):
            return None
        return saved['cover'], saved['left_out'], saved['suite']

    def save_cover(self, digest, suite):
        with open(self.cover_path(), 'w', encoding='utf-8') as f:
            json.dump({'digest': digest, 'skip': sorted(self.skip), 'lines_by': 'test', 'functions': 1, 'children': 1,
                       'cover': self.cover, 'left_out': self.left_out, 'suite': suite}, f)

    def reached_by(self, rel, line):
        """The names of the tests that can see a mutant of rel:line: those
        that execute it; for a line with no count of its own inside a
        function, those that run the function; for a line outside every
        function (a row of a table), every test of the programs that link its
        file; None when nothing is known (every test)."""
        if self.cover is None:
            return None
        entry = self.cover.get(rel)
        if entry is None:
            # A header's lines are counted in the sources that include it:
            # any test may run them.
            return None if rel.endswith(HEADER_SUFFIXES) else set()
        if str(line) in entry['lines']:
            return set(entry['lines'][str(line)])
        inside = [span for span in entry.get('functions', {})
                  if int(span.split()[0]) < line <= int(span.split()[1])]
        if inside:
            # The innermost function (a lambda within another).
            span = min(inside, key=lambda sp: int(sp.split()[1]) - int(sp.split()[0]))
            return set(entry['functions'][span])
        linked = set(entry['linked'])
        return {t['name'] for t in self.tests if t['program'] in linked}

    def targets_for(self, reach):
        """What to build before the tests in reach: every target but the
        test programs none of whose tests is in reach (None: all)."""
        if reach is None:
            return None
        if 'all' not in self.targets:
            code, out = self.run(['cmake', '--build', self.build, '--target', 'help'])
            meta = {'all', 'clean', 'depend', 'edit_cache', 'rebuild_cache', 'test', 'package',
                    'package_source', 'list_install_components'}
            self.targets['all'] = [n for n in re.findall(r'^\.\.\. (\S+)', out, re.M)
                                   if n not in meta and not n.startswith('install')
                                   and not n.endswith(('.o', '.i', '.s'))] if code == 0 else []
        names = self.targets['all']
        wanted = {t['program'] for t in self.tests if t['name'] in reach}
        tests = {os.path.basename(t['program']) for t in self.tests
                 if t['program'].startswith('tests' + os.sep) and t['program'] not in wanted}
        if not names or not tests.issubset(names):
            return None
        return [n for n in names if n not in tests]

    # -- Object files put back after a mutant, so that they are not compiled again.

    def find_objects(self):
        """{file of the tree: [the object files compiled from it]}, from the
        compiler's dependency files beside the objects: a source's own
        objects, and for a header every object that includes it."""
        objects = {}
        for dirpath, _, filenames in os.walk(self.build):
            for fn in filenames:
                if fn.endswith('.o.d'):
                    with open(os.path.join(dirpath, fn), encoding='utf-8', errors='replace') as f:
                        words = f.read().replace('\\\n', ' ').split()
                    for word in dict.fromkeys(words[1:]):
                        if word.startswith(self.tree + os.sep):
                            rel = os.path.relpath(word, self.tree)
                            objects.setdefault(rel, []).append(os.path.join(dirpath, fn[:-2]))
        self.objects = objects

    def keep_objects(self, rel):
        kept = {}
        for obj in self.objects.get(rel, []):
            for path in (obj, obj + '.d', obj[:-2] + '.gcno'):
                if os.path.exists(path):
                    with open(path, 'rb') as f:
                        kept[path] = f.read()
        return kept

    def same_code(self, rel, kept):
        """Whether every object of rel was compiled again from the mutant
        (it is newer than the mutated source) and came out byte for byte as
        the original's kept: a line this build leaves out (another
        platform's #ifdef branch) or a change the compiler makes nothing
        different of. No test can tell it apart."""
        objects = self.objects.get(rel, [])
        if not objects:
            return False
        written = os.stat(os.path.join(self.tree, rel)).st_mtime_ns
        for obj in objects:
            if obj not in kept or not os.path.exists(obj) or os.stat(obj).st_mtime_ns < written:
                return False
            with open(obj, 'rb') as f:
                if f.read() != kept[obj]:
                    return False
        return True

    def try_mutant(self, mutant):
        path = os.path.join(self.tree, mutant['file'])
        with open(path, encoding='utf-8', errors='surrogateescape') as f:
            original = f.read()
        stat = os.stat(path)
        kept = self.keep_objects(mutant['file'])
        lines = original.split('\n')
        lines[mutant['line'] - 1] = mutant['mutated']
        try:
            with open(path, 'w', encoding='utf-8', errors='surrogateescape') as f:
                f.write('\n'.join(lines))
            return self.judge(mutant, kept)
        finally:
            # The source with its old time and the objects of the original,
            # newer: the next build archives and links them again, compiles nothing.
            with open(path, 'w', encoding='utf-8', errors='surrogateescape') as f:
                f.write(original)
            os.utime(path, ns=(stat.st_atime_ns, stat.st_mtime_ns))
            for obj, data in kept.items():
                with open(obj, 'wb') as f:
                    f.write(data)

    def judge(self, mutant, kept):
        self.after = 0  # how many tests ran after the room's
        if self.objects and mutant['file'] not in self.objects:
            return 'not built', 'no program compiles it'
        labels = labels_of(room_of(mutant['file']))
        reach = self.reached_by(mutant['file'], mutant['line'])
        room = [t for t in self.room_tests(labels)
                if reach is None or not t['program'] or t['name'] in reach]
        # The room's programs that run the line; when none does, the room's
        # programs are still built, to tell a mutant that does not compile.
        targets = sorted({os.path.basename(t['program']) for t in room if t['program']})
        ok, _ = self.build_targets(targets or self.room_targets(labels) or None)
        if not ok:
            return 'not built', ''
        if self.same_code(mutant['file'], kept):
            return 'equivalent', 'the same object code'
        if room:
            status, first = self.verdict(room)
            if status != 'pass':
                return 'killed', 'room: ' + (first or status)
        ok, _ = self.build_targets(self.targets_for(reach))
        if not ok:
            return 'not built', ''
        if reach is not None and folder_digest(os.path.join(self.build, 'generated')) != self.generated:
            # The built-in timetable changed: any test may see it.
            reach = None
            room = []
        ran = {t['number'] for t in room}
        rest = [t for t in self.runnable() if t['number'] not in ran
                and (reach is None or not t['program'] or t['name'] in reach)]
        self.after = len(rest)
        status, first = self.verdict(rest)
        if status != 'pass':
            return 'killed', 'suite: ' + (first or status)
        return 'survived', ''


# ---------------------------------------------------------------------------
# Results.


def say(text):
    print(text, flush=True)


def result_line(r):
    where = '%s:%d' % (r['file'], r['line'])
    text = '%-10s %-40s %s' % (r['status'], where, r['mutated'].strip())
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


def still_made(result, made):
    """Whether a kept result is of the mutant its id names today: the same
    mutated text at that file, line and column (ids no longer made pass)."""
    return made.get(result['id'], result['mutated']) == result['mutated']


def summary(results, equivalents):
    rooms = {}
    for r in results:
        status = r['status']
        if status == 'survived' and is_equivalent(r, equivalents):
            status = 'equivalent'
        elif status == 'survived' and caught_by_sanitizers(r, equivalents):
            status = 'killed'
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
    parser.add_argument('--summary', action='store_true', help='print the table of the results file and stop (with --max: of that sample only)')
    parser.add_argument('--list', action='store_true', help='print the sampled mutants, run nothing')
    parser.add_argument('--source', default=REPO, help='the source tree (default: this checkout)')
    parser.add_argument('--work', help='folder of the copy and its build (default SOURCE/build-mutate)')
    parser.add_argument('--equivalent', default=os.path.join(SCRIPT_DIR, 'mutate-equivalent.txt'),
                        help='list of known equivalent mutants')
    parser.add_argument('--cmake-arg', action='append', default=None,
                        help='configure argument of the build (repeatable; replaces the defaults)')
    parser.add_argument('--no-coverage', action='store_true',
                        help='build without coverage counts: a survivor of its room meets the whole suite')
    parser.add_argument('--jobs', type=int, default=2, help='build jobs (default 2)')
    parser.add_argument('--test-jobs', type=int, default=None,
                        help='tests run at once (default: twice --jobs; many tests wait on frames, '
                             'not on the processor, and one that fails under the load is run '
                             'again alone before it counts)')
    parser.add_argument('--test-timeout', type=float, default=None, help='seconds a test run may take (default: 3x the baseline suite + 30)')
    parser.add_argument('--build-timeout', type=float, default=1800, help='seconds a build may take')
    # The package's tests build the whole game again to check only where it
    # installs; this tester's own test checks only the tester.
    parser.add_argument('--skip-label', default='package,mutate',
                        help='CTest labels never run (default package,mutate; comma-separated)')
    parser.add_argument('--no-baseline', action='store_true', help='skip the unmutated build and test run')
    args = parser.parse_args()
    args.source = os.path.abspath(args.source)
    args.work = os.path.abspath(args.work or os.path.join(args.source, 'build-mutate'))
    results_path = args.results or os.path.join(args.work, 'results.jsonl')
    if args.test_jobs is None:
        args.test_jobs = 2 * args.jobs
    equivalents = load_equivalents(args.equivalent)
    if args.cmake_arg is None:
        args.cmake_arg = ['-DBRAXEL_BENCH=OFF', '-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DNDEBUG']
        resources = os.path.join(args.source, 'build', 'resources')
        if os.path.isdir(resources):
            args.cmake_arg.append('-DBRAXEL_RESOURCE_SOURCE=' + resources)
    if not args.no_coverage:
        # __gcov_dump linked into every program: a forked child that ends
        # with _exit writes its counts through it (tests/support/child_exit.h).
        # A seed of its own for each object: the coverage stamp the compiler
        # writes into it is then the same at every build, and a mutant that
        # compiles to the same bytes can be seen (Runner.same_code).
        args.cmake_arg += ['-DCMAKE_CXX_FLAGS=--coverage',
                           '-DCMAKE_EXE_LINKER_FLAGS=--coverage -Wl,--undefined=__gcov_dump',
                           '-DCMAKE_CXX_COMPILE_OBJECT=<CMAKE_CXX_COMPILER> <DEFINES> <INCLUDES> <FLAGS>'
                           ' -frandom-seed=<OBJECT> -o <OBJECT> -c <SOURCE>']

    names = args.paths or ['src', 'tools/braxelsetting', 'tools/stagegen']
    if args.changed:
        wanted = changed_lines(args.source, args.changed, names)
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
    made = {m['id']: m['mutated'] for m in mutants}
    # Each mutant's place in the sample hangs on the seed and its own id
    # only: an edit elsewhere in the tree leaves the rest of a sample, and
    # the results kept for it, as they were.
    mutants.sort(key=lambda m: hashlib.sha1(('%d %s' % (args.seed, m['id'])).encode()).digest())
    mutants = [m for m in mutants if not is_equivalent(m, equivalents) and m['rule'] not in UNSAMPLED]
    if args.max:
        mutants = mutants[:args.max]

    if args.summary:
        # With --max, the table of that sample only: judged mutants that
        # left it (listed equivalent since, another sample) are not counted.
        results = [r for r in read_results(results_path) if still_made(r, made)]
        if args.max:
            ids = {m['id'] for m in mutants}
            results = [r for r in results if r['id'] in ids]
            say('%d of the %d sampled mutants judged' % (len(results), len(mutants)))
        say(summary(results, equivalents))
        return 0

    if args.list:
        for m in mutants:
            say('%s:%d  %-11s %s' % (m['file'], m['line'], m['rule'], m['mutated'].strip()))
        say('%d of %d mutants' % (len(mutants), total))
        return 0

    os.makedirs(args.work, exist_ok=True)
    done = {}
    if args.resume:
        # A result whose place now holds other text (an edit moved the
        # lines of its file) is judged again.
        done = {r['id']: r for r in read_results(results_path) if still_made(r, made)}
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
    try:
        runner.configure()
        if todo:
            runner.baseline(run_tests=not args.no_baseline)
        started = time.time()
        cpu = runner.cpu
        ran = 0
        with open(results_path, 'a', encoding='utf-8') as out:
            for m in todo:
                if args.budget and time.time() - started > args.budget * 60:
                    say('time budget spent; --resume goes on from here')
                    break
                t0, c0 = time.time(), runner.cpu
                runner.after = 0
                if caught_by_sanitizers(m, equivalents):
                    status, by = 'killed', 'sanitizers (as listed)'
                else:
                    status, by = runner.try_mutant(m)
                r = dict(m, status=status, by=by, seconds=round(time.time() - t0, 1),
                         cpu=round(runner.cpu - c0, 1), after=runner.after)
                out.write(json.dumps(r) + '\n')
                out.flush()
                done[m['id']] = r
                ran += 1
                say(result_line(r))
        # Put the tree back to the source as it is.
        sync_tree(args.source, runner.tree)
    finally:
        runner.close()
    elapsed = time.time() - started if todo else 0
    if ran:
        say('%d mutants in %.0f s: %.0f an hour, %.0f CPU seconds each'
            % (ran, elapsed, ran * 3600.0 / max(elapsed, 1), (runner.cpu - cpu) / ran))
    ids = {m['id'] for m in mutants}
    say(summary([r for r in done.values() if r['id'] in ids], equivalents))
    survivors = [r for r in done.values() if r['id'] in ids and r['status'] == 'survived'
                 and listed_reason(r, equivalents) is None]
    return 1 if survivors else 0


if __name__ == '__main__':
    sys.exit(main())
