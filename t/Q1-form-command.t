# The form method's words as Perl passes them: "$w->form(-left => 0)" is
# "form .w -left 0", "$w->form('info', '-left')" is "form info .w
# -left"; its answers, and its messages as exceptions that name the
# caller's line.
use strict;
use warnings;
use Test::More;
use Zel;

my $mw = Zel::MainWindow->new;
my $m = $mw->Frame;
$m->MoveResizeWindow(0, 0, 300, 100);
$m->MapWindow;
my $a = $m->Frame(-width => 50, -height => 20);
my $b = $m->Frame(-width => 20, -height => 20);
my $t = $mw->Toplevel;
my $x = $mw->Frame;
my ($ap, $bp, $tp, $xp) = map { $_->PathName } $a, $b, $t, $x;

sub error_of { my ($code) = @_; eval { $code->(); 1 } ? '' : $@ }

$a->form(-left => 0);
$b->form(-left => $a, -right => '-0', -padleft => 5);
is($b->form('info'),
   "-left {$ap 0} -padleft 5 -right {%100 0} -padright 0 -top none -padtop 0 "
   . "-bottom none -padbottom 0 ", 'info gives every side with its pad');
is($b->form('info', '-left'), "{$ap 0} ", 'info -left gives the attachment');
is($b->form('info', '-padleft'), 5, 'info -padleft gives the pad');
is_deeply([$m->form('slaves')], [$ap, $bp], 'slaves gives the paths');
is($m->form('grid'), '100 100', 'grid with no numbers');
is($m->form('check'), 0, 'check');
is($m->form('c'), 0, '"c" runs check');

# A spring of 2 between A and B gives half of the 225 free pixels to the
# gap after A; B, filling, stretches over the other half.
$b->form(-fill => 'b');
$b->form('spring', '-', 3);
$b->form('spring', '-l', 2);
$mw->update;
is_deeply([$a->X, $b->X, $b->Width], [0, 167, 133], 'spring sides by prefix, and fill b');

my @errors = (
    [sub { $m->form('grid', 0, 10) }, 'Grid sizes must be positive integers'],
    [sub { $m->form('grid', 4) },
     'Wrong # of arguments, should be orbForm grid master ?x_grids y_grids?'],
    [sub { $a->form('-padx') },
     'Wrong # of arguments, should be orbForm configure slave ?-flag value ...?'],
    [sub { $a->form(-foo => 1) }, 'Wrong option "-foo".'],
    [sub { $a->form(-left => ['%50', 10, 3]) }, 'Malformed attachment value "%50 10 3"'],
    [sub { $a->form(-left => '%50 10') }, "'50 10' isn't numeric"],
    [sub { $a->form(-left => 'left') }, 'Malformed attachment value "left"'],
    [sub { $a->form(-left => $t) }, qq{can't attach to "$tp": it's a top-level window}],
    [sub { $t->form }, qq{can't put "$tp"in a form: it's a top-level window}],
    [sub { $m->form(-in => $a) }, qq{can't put "${\$m->PathName}" in a form inside "$ap"}],
    [sub { $x->form('forget') }, qq{Window "$xp" is not managed by the orbForm manager}],
    [sub { $x->form('info') }, qq{Window "$xp" is not managed by the orbForm manager}],
    [sub { $x->form('spring', '-top', 1) },
     qq{Window "$xp" is not managed by the orbForm manager}],
    [sub { $x->form('slaves') }, qq{Window "$xp" is not a orbForm master window}],
    [sub { $a->form(-fill => 'q') }, 'bad fill style "q": must be none, x, y, or both'],
    [sub { $a->form('info', '-fill') }, 'Unknown option "-fill"'],
    [sub { $a->form('spring', '-x', 1) }, 'Unknown option "-x"'],
    [sub { $a->form('x') },
     'unknown option "x". Must be check, configure, forget, grid, info, slaves or spring.'],
    [sub { $m->form('slaves', 1) }, 'wrong # args: should be "form slaves master"'],
);
for (@errors) {
    my ($call, $message) = @$_;
    like(error_of($call), qr/^\Q$message\E at \Q$0\E line \d+\.$/, $message);
}

# -in anywhere but first is refused, and what came before it stays.
like(error_of(sub { $a->form(-padx => 5, -in => $m) }),
     qr/^"-in " must be the first option given to orbForm at /, '-in must come first');
is($a->form('info', '-padright'), 5, 'and -padx 5 before it is kept');

done_testing;
