package ZelPodRun;

# Loaded (perl -MZelPodRun) before a program of the documentation runs,
# for t/E0-pod.t: MainLoop ends by itself a while after it starts, each
# main window without a timer of its own being destroyed then, so that a
# synopsis that serves events until its window is closed still ends
# headless.

use strict;
use warnings;
use Scalar::Util qw(weaken);
use Zel ();

our $AFTER_MS = 2000;

my @mainWindows;
my $new = \&Zel::MainWindow::new;
my $loop = \&Zel::MainLoop;

no warnings 'redefine';

*Zel::MainWindow::new = sub {
    my $mw = $new->(@_);
    push @mainWindows, $mw;
    weaken($mainWindows[-1]);
    return $mw;
};

*Zel::MainLoop = sub {
    for my $mw (grep { defined } @mainWindows) {
        my @pending = eval { $mw->after('info') };
        eval { $mw->after($AFTER_MS, sub { $mw->destroy }) } unless @pending;
    }
    goto &$loop;
};

1;
