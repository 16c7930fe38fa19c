# The hierarchical list as a widget: creation and its messages, the
# options and their rules (the column count, the separator, defaults,
# -exportselection at creation), the column headers and their
# subcommands, a header subwindow destroyed by a program, and the end of
# a widget that holds entries, headers and window items.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use Zel;
use Zel::HList;
use ZelTest;

my $mw = Zel::MainWindow->new;
sub drain { 1 while Zel::DoOneEvent(Zel::DONT_WAIT()) }

our @errors;
{ no warnings 'redefine'; sub Zel::Error { push @errors, $_[1] } }

sub err {
    my ($code) = @_;
    eval { $code->(); 1 } and return 'no error';
    (my $message = $@) =~ s/ at \S+ line \d+\.?\n\z//;
    return $message;
}

# The header subwindow of a list, as the test module's window value.
sub header_window {
    my ($h) = @_;
    return scalar ZelTest::lookup(ZelTest::window_of($h), $h->PathName . '.orbsw:header');
}

subtest 'creation' => sub {
    is(err(sub { Zel::hlist($mw) }), qq{wrong # args:\t should be "hlist pathName ?options?"},
       'the usage message has a tab');
    my $h = $mw->HList;
    isa_ok($h, 'Zel::HList');
    is($h->Class, 'OrbHList', 'the class');
    my $header = header_window($h);
    ok($header, 'the header subwindow exists');
    is(ZelTest::info($header)->{name}, 'orbsw:header', 'under its own name');
    $h->destroy;

    my @before = $mw->winfo('children');
    like(err(sub { $mw->HList(-bogus => 1) }), qr/^unknown option "-bogus"/, 'a bad option');
    like(err(sub { $mw->HList(-columns => 2, -background => 'nosuchcolour') }),
         qr/^unknown color name "nosuchcolour"/, 'a bad colour');
    is(scalar(my @after = $mw->winfo('children')), scalar(@before), 'leave no window behind');
    is($mw->Widget('.hlist'), undef, 'and the path free');

    my $h2 = $mw->HList(-exportselection => 1);
    ok($h2, 'made with -exportselection 1');
    $h2->destroy;
    $mw->option('add', '*OrbHList.exportSelection', '1');
    my $h3 = $mw->HList;
    is($h3->cget('-exportselection'), 1, 'and with it from the option database');
    $h3->destroy;
    $mw->option('clear');
};

subtest 'options' => sub {
    my $h = $mw->HList;
    my %defaults = (-relief => 'sunken', -indent => 10, -wideselection => 1, -itemtype => 'text',
                    -columns => 1, -separator => '.', -selectmode => 'browse', -header => 0,
                    -drawbranch => 1, -width => 20, -height => 10, -exportselection => 0);
    is($h->cget($_), $defaults{$_}, "$_ defaults to $defaults{$_}") for sort keys %defaults;
    $h->configure(-separator => '');
    is($h->cget('-separator'), '.', 'an empty separator reads back "."');
    is(err(sub { $h->configure(-itemtype => 'nosuch') }), 'unknown display type "nosuch"',
       'an unknown item type');
    is($h->cget('-itemtype'), 'text', 'is not stored');
    my @all = $h->configure;
    is(scalar(@all), 39, 'configure lists every option');
    $h->destroy;

    $h = $mw->HList(-columns => 3);
    is($h->cget('-columns'), 3, 'three columns');
    is(err(sub { $h->configure(-columns => 2, -indent => 7) }),
       'Cannot change the number of columns ', 'the count is fixed after creation');
    is($h->cget('-columns'), 3, 'and stays');
    is($h->cget('-indent'), 7, 'the other options of the call are applied');
    is(err(sub { $h->configure(-columns => 3, -font => 'fixed') }), 'no error',
       'the same count is accepted');
    $h->destroy;

    $h = $mw->HList(-columns => 0);
    is($h->cget('-columns'), 1, '-columns 0 gives one column');
    is(err(sub { $h->header('exist', 1) }), 'Column "1" does not exist', 'and only one');
    $h->destroy;
};

subtest 'headers' => sub {
    my $h = $mw->HList(-columns => 2);
    is($h->header('exist', 0), 0, 'no header item on a new widget');
    is(err(sub { $h->header('cget', 0, '-relief') }), 'Column "0" does not have a header',
       'cget before a header exists');
    is($h->header('create', 0, -text => 'Name'), undef, 'create');
    is($h->header('exist', 0), 1, 'then it exists');
    like($h->header('size', 0), qr/^\d+ \d+$/, 'its size is one string "w h"');
    my ($w, $hh) = split ' ', $h->header('size', 0);
    cmp_ok($w, '>', 4, 'as wide as the text plus the pads');
    is($h->header('cget', 0, '-relief'), 'raised', 'the header options');
    is($h->header('cget', 0, '-text'), 'Name', 'and the item options');
    $h->header('configure', 0, -relief => 'sunken', -text => 'A much longer name');
    is($h->header('cget', 0, '-relief'), 'sunken', 'configured');
    my ($w2) = split ' ', $h->header('size', 0);
    cmp_ok($w2, '>', $w, 'the item grew');
    my @info = $h->header('configure', 0);
    ok((grep { ref $_ && $_->[0] eq '-headerbackground' } @info)
           && (grep { ref $_ && $_->[0] eq '-text' } @info), 'configure lists both tables');
    $h->header('create', 0, -itemtype => 'imagetext', -text => 'Other');
    is($h->header('cget', 0, '-itemtype'), 'imagetext', 'a new item replaces the old');
    $h->header('create', 1, -bd => 5);
    is($h->header('cget', 1, '-borderwidth'), 5, '-bd is -borderwidth');
    $h->header('delete', 0);
    is($h->header('exist', 0), 0, 'deleted');
    is(err(sub { $h->header('delete', 0) }), 'Column "0" does not have a header', 'twice');
    is(err(sub { $h->header('size', 5) }), 'Column "5" does not exist', 'a bad column');
    like(err(sub { $h->header('exist', 'x') }), qr/^'x' isn't numeric/, 'a word');
    is(err(sub { $h->header('create', 0, '-text') }), 'value for "-text" missing', 'an odd count');
    like(err(sub { $h->header('create', 0, -itemtype => 'nosuch') }),
         qr/^unknown display type "nosuch"/, 'an unknown type');
    is($h->header('exist', 0), 0, 'makes nothing');
    like(err(sub { $h->header('nosuch', 0) }), qr/^unknown option "nosuch"\. Must be cget, /,
         'the nested table');
    is($h->cget('-header'), 0, 'all of it with -header off');
    ok(!(ZelTest::info(header_window($h))->{flags} & 1), 'and the subwindow unmapped');
    $h->destroy;
};

subtest 'a header subwindow destroyed by a program' => sub {
    my $h = $mw->HList(-header => 1);
    $h->header('create', 0, -text => 'Name');
    $h->pack;
    drain();
    @errors = ();
    ZelTest::op('destroy', header_window($h));
    drain();
    is_deeply(\@errors, ['HList: header subwindow deleted illegally'], 'is reported once');
    $h->configure(-header => 0);
    $h->configure(-header => 1);
    $h->header('configure', 0, -text => 'Still');
    $h->add('a');
    drain();
    is(scalar(@errors), 1, 'the widget goes on without it');
    $h->destroy;
    drain();
    is(scalar(@errors), 1, 'and ends quietly');
};

subtest 'the end of a widget with entries, headers and window items' => sub {
    my $h = $mw->HList(-columns => 2, -header => 1);
    my $f = $h->Frame(-width => 10, -height => 10);
    my $g = $h->Frame(-width => 10, -height => 10);
    $h->add('a', -text => 'a', -data => [1]);
    $h->add('a.b', -itemtype => 'window', -window => $f);
    $h->header('create', 1, -itemtype => 'window', -window => $g);
    $h->selection('set', 'a.b');
    $h->anchor('set', 'a');
    $h->pack;
    drain();
    $h->destroy;
    drain();
    is($mw->Widget('.hlist'), undef, 'gone, without a panic');
};

done_testing;
