#!/usr/bin/env python3
"""scripts/mutate.py on the small project in fixture/: it reports the planted
gap (the cap's edge) as survived, a mistake the test sees as killed, a mutant
that cannot compile as not built, skips the listed equivalent mutants, goes
on with --resume, and with --changed mutates only the changed lines. After
its room, a mutant meets only the tests that run its line: twice() is killed
by the other room's test (and not its program's other test), thrice() by
the test that runs it in a forked child, and no test runs for half().
A mutant of a line the build leaves out (offset()'s #ifdef) compiles to the
same object and is reported as equivalent, not run. A header's mutant is
built into the objects that include it."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, '..', '..', 'scripts', 'mutate.py')
FILE = 'src/calc/capped.cpp'
SCALE = 'src/calc/scale.cpp'

# The two cap mutants that no caller can tell apart from the original.
EQUIVALENT = (FILE + ' | if (sum >= 100) | a sum of exactly 100 is capped to itself\n'
              + FILE + ' | if (sum > 99) | a sum of exactly 100 is capped to itself\n')


class MutateFixtureTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix='mutate-test-')
        self.source = os.path.join(self.dir, 'calc')
        shutil.copytree(os.path.join(HERE, 'fixture'), self.source)
        self.equivalent = os.path.join(self.dir, 'equivalent.txt')
        with open(self.equivalent, 'w') as f:
            f.write(EQUIVALENT)

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def mutate(self, *args):
        cmd = [sys.executable, TOOL, '--source', self.source, '--work', os.path.join(self.dir, 'work'),
               '--equivalent', self.equivalent, '--cmake-arg=-DCMAKE_BUILD_TYPE=None', '--seed', '5']
        return subprocess.run(cmd + list(args), capture_output=True, text=True, timeout=240)

    def results(self):
        with open(os.path.join(self.dir, 'work', 'results.jsonl')) as f:
            return [json.loads(line) for line in f]

    def test_run_and_resume_report_each_mutant_once(self):
        first = self.mutate('--max', '3', FILE)
        self.assertEqual(len(self.results()), 3, first.stdout + first.stderr)
        second = self.mutate('--resume', '--no-baseline', 'src')
        self.assertIn('already done', second.stdout)
        self.assertEqual(second.returncode, 1, second.stdout + second.stderr)  # survivors remain
        out = first.stdout + second.stdout
        got = {(r['file'], r['line'], r['mutated'].strip()): (r['status'], r['by'], r['after'])
               for r in self.results()}
        self.assertEqual(len(got), len(self.results()), 'a mutant judged twice')
        # (status, what killed it, how many tests ran after the room's)
        expected = {
            (FILE, 6, 'int sum = a - b;'): ('killed', 'room: capped', 0),
            (FILE, 7, 'if (!(sum > 100))'): ('killed', 'room: capped', 0),
            (FILE, 7, 'if (sum > 101)'): ('survived', '', 0),   # the planted gap
            (FILE, 8, 'sum = 101;'): ('killed', 'room: capped', 0),
            (FILE, 9, 'return 0;'): ('killed', 'room: capped', 0),
            (FILE, 14, 'return 0;'): ('not built', '', 0),
            (SCALE, 5, 'return 3 * x;'): ('killed', 'suite: twice', 1),
            (SCALE, 11, 'return 0;'): ('survived', '', 0),
            (SCALE, 17, 'return 4 * x;'): ('killed', 'suite: thrice_child', 1),
            # A line the build leaves out compiles to the same object, and is
            # no survivor; the line after it is compiled, and is one.
            (SCALE, 24, 'return x - 2;'): ('equivalent', 'the same object code', 0),
            (SCALE, 24, 'return 0;'): ('equivalent', 'the same object code', 0),
            (SCALE, 26, 'return 0;'): ('survived', '', 0),
        }
        for key, verdict in expected.items():
            self.assertEqual(got.get(key), verdict, key)
        self.assertNotIn((FILE, 7, 'if (sum >= 100)'), got)
        self.assertRegex(out, r'survived\s+src/calc/capped.cpp:7\s+if \(sum > 101\)')
        self.assertRegex(out, r'killed\s+src/calc/capped.cpp:6\s+int sum = a - b;\s+\[room: capped\]')
        # The room's table: every mutant judged, the two listed equivalents
        # left out, the four of the same object code counted apart.
        self.assertRegex(second.stdout, r'src/calc\s+11\s+5\s+1\s+4\s+68.8')
        # The table of the first sample alone, out of the same results.
        table = self.mutate('--summary', '--max', '3', FILE)
        self.assertIn('3 of the 3 sampled mutants judged', table.stdout)
        self.assertRegex(table.stdout, r'all\s+\d+\s+\d+\s+\d+\s+0\s')
        self.assertEqual(sum(int(n) for n in re.search(r'all\s+(\d+)\s+(\d+)\s+(\d+)', table.stdout).groups()), 3)
        # The working copy itself is never touched.
        with open(os.path.join(self.source, FILE)) as f, open(os.path.join(HERE, 'fixture', FILE)) as g:
            self.assertEqual(f.read(), g.read())

    def test_changed_mutates_only_the_changed_lines(self):
        git = ['git', '-C', self.source, '-c', 'user.name=t', '-c', 'user.email=t@t']
        subprocess.run(git + ['init', '-q'], check=True)
        subprocess.run(git + ['add', '.'], check=True)
        subprocess.run(git + ['commit', '-qm', 'fixture'], check=True)
        path = os.path.join(self.source, FILE)
        with open(path) as f:
            text = f.read()
        with open(path, 'w') as f:
            f.write(text.replace('    sum = 100;', '    sum = 100 - 0;'))
        # A changed test is no source to mutate: only the named folders
        # (by default the product's) are.
        test_path = os.path.join(self.source, 'tests', 'calc', 'capped_test.cpp')
        with open(test_path, 'a') as f:
            f.write('static int unused_in_test(int a) { return a + 1; }\n')
        listed = self.mutate('--changed', 'HEAD', '--list')
        self.assertEqual(listed.returncode, 0, listed.stderr)
        lines = listed.stdout.strip().split('\n')
        self.assertTrue(lines[:-1])
        for line in lines[:-1]:
            self.assertTrue(line.startswith(FILE + ':8 '), line)

    def test_a_header_is_built_into_every_object_that_includes_it(self):
        run = self.mutate('src/calc/capped.h')
        got = {(r['file'], r['line'], r['mutated'].strip()): (r['status'], r['by']) for r in self.results()}
        header = 'src/calc/capped.h'
        self.assertEqual(got, {(header, 8, 'const int SumLimit = 101;'): ('killed', 'room: capped'),
                               (header, 8, 'const int SumLimit = 99;'): ('killed', 'room: capped')},
                         run.stdout + run.stderr)


class RulesTest(unittest.TestCase):
    """The mutants of single lines: (line, {mutated line: rule}) must all be
    made; an array's size one larger is made as 'size', and an index of an
    element named for its size as 'sizeof-index': no sample takes either."""
    CASES = [
        ('  if (sum > 100)', {'  if (sum >= 100)': 'relational', '  if (!(sum > 100))': 'negate',
                              '  if (sum > 101)': 'literal'}),
        ('  char text[16];', {'  char text[15];': 'literal', '  char text[17];': 'size'}),
        ('  out[i] = a && b;', {'  out[i + 1] = a && b;': 'index', '  out[i] = a || b;': 'logical'}),
        ('  return "a < b";', {'  return 0;': 'return'}),  # never inside a string
        ('  return nullptr;', {}),  # 0 is the same null pointer
        # The exponent of a hexadecimal zero is never changed: zero at any scale.
        ('  {0x0.0p+0, 0x1.8p+1},', {'  {0x0.0p+0, 0x1.8p+2},': 'literal', '  {0x0.0p+0, 0x1.8p+0},': 'literal'}),
        # An element named for its size only: any index gives the same size.
        ('  n = sizeof t / sizeof t[0] + u[k];', {'  n = sizeof t / sizeof t[0 + 1] + u[k];': 'sizeof-index',
                                                  '  n = sizeof t / sizeof t[0] + u[k - 1];': 'index'}),
    ]

    def test_each_line_gives_its_mutants(self):
        sys.path.insert(0, os.path.dirname(TOOL))
        import mutate
        for line, wanted in self.CASES:
            made = {mutated: rule for rule, _, mutated in mutate.line_mutants(line, mutate.code_lines(line)[0])}
            for mutated, rule in wanted.items():
                self.assertEqual(made.get(mutated), rule, (line, mutated, made))
            if '"' in line or not wanted or '0x0.0p' in line:
                self.assertEqual(list(made), list(wanted))


class FailedTestsTest(unittest.TestCase):
    """The failing tests named from CTest's output, parameterised cases too,
    from the closing list or, without one (a run stopped at the first
    failure), from the tests' own lines; disabled tests are no failures."""

    def test_names_come_from_the_list_or_the_lines(self):
        sys.path.insert(0, os.path.dirname(TOOL))
        import mutate
        lines = ('1/2 Test #455: Replay/Bad.Exit2/GlobalRenamed  # GetParam() = GlobalRenamed .......***Failed    0.24 sec\n'
                 '2/2 Test #12: Stage.Flow .....................   Passed    0.50 sec\n'
                 '    Test #13: Stage.Slow .....................***Timeout 300.00 sec\n')
        listed = (lines + 'The following tests did not run:\n\t405 - Golden.Scripted (Disabled)\n'
                  'The following tests FAILED:\n'
                  '\t453 - Replay/Bad.Exit2/GlobalNameOfControlBytes  # GetParam() = GlobalNameOfControlBytes (Failed)\n'
                  '\t 13 - Stage.Slow (Timeout)\n'
                  'Errors while running CTest\n')
        self.assertEqual(mutate.failed_tests(listed), ['Replay/Bad.Exit2/GlobalNameOfControlBytes', 'Stage.Slow'])
        self.assertEqual(mutate.failed_tests(lines), ['Replay/Bad.Exit2/GlobalRenamed', 'Stage.Slow'])
        self.assertEqual(mutate.failed_tests('100% tests passed\n'), [])


class KeptResultsTest(unittest.TestCase):
    """A kept result counts only while its id still makes the same mutated
    line: an edit that moves the lines of a file puts other text there."""

    def test_a_moved_line_is_judged_again(self):
        sys.path.insert(0, os.path.dirname(TOOL))
        import mutate
        made = {'a.cpp:28:5:literal:1': '  {54, {20000, 55}},'}
        moved = {'id': 'a.cpp:28:5:literal:1', 'mutated': '  {55, terminating_entry},'}
        same = {'id': 'a.cpp:28:5:literal:1', 'mutated': '  {54, {20000, 55}},'}
        gone = {'id': 'b.cpp:3:1:return:1', 'mutated': '  return 0;'}
        self.assertFalse(mutate.still_made(moved, made))
        self.assertTrue(mutate.still_made(same, made))
        self.assertTrue(mutate.still_made(gone, made))


class EquivalentListTest(unittest.TestCase):
    """A listed line without a line number is equivalent wherever the file
    makes it; with FILE:LINE only on that line; one whose reason starts
    "sanitizers:" is killed by the sanitizer run."""

    def test_a_line_number_narrows_the_entry(self):
        sys.path.insert(0, os.path.dirname(TOOL))
        import mutate
        with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as f:
            f.write('# a comment\n'
                    'a.cpp:12 | return 1; | a guard nobody reaches\n'
                    'b.cpp | x = -0; | minus zero is zero\n'
                    'c.cpp:7 | a[n + 1] = 0; | sanitizers: a write past the array\n')
        try:
            known = mutate.load_equivalents(f.name)
        finally:
            os.remove(f.name)
        cases = [('a.cpp', 12, '    return 1;', True), ('a.cpp', 30, '  return 1;', False),
                 ('b.cpp', 3, 'x = -0;', True), ('b.cpp', 9, '  x = -0;', True), ('c.cpp', 12, 'return 1;', False)]
        for file, line, mutated, equivalent in cases:
            mutant = {'file': file, 'line': line, 'mutated': mutated}
            self.assertEqual(mutate.is_equivalent(mutant, known), equivalent, (file, line))
        # One the sanitizer run catches is no equivalent: a survivor of the
        # plain suite that counts as killed.
        caught = {'file': 'c.cpp', 'line': 7, 'mutated': '  a[n + 1] = 0;', 'status': 'survived'}
        self.assertFalse(mutate.is_equivalent(caught, known))
        self.assertTrue(mutate.caught_by_sanitizers(caught, known))
        self.assertRegex(mutate.summary([caught], known), r'c.cpp\s+1\s+0\s+0\s+0\s+100.0')


if __name__ == '__main__':
    unittest.main()
