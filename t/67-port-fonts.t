# Fonts through XlibVtab: the name forms, text widths, font ids handed
# out again, and metrics that are the same in every run.
use strict;
use warnings;
use Test::More;
use FindBin;
use lib "$FindBin::Bin/lib";
use ZelTest;
use ZelTestSupport qw(run_perl);

# The list form of a font name is split like a Perl list; until the
# toolkit's Perl side brings its splitter, this one stands in for it.
no warnings 'once';
*Zel::SplitString = sub {
    my ($text) = @_;
    my @words;
    while ($text =~ /\G\s*(?:(\{(?:[^{}]++|(?1))*\})|([^\s{}]+))\s*/gc) {
        push @words, defined $1 ? substr($1, 1, -1) : $2;
    }
    return @words;
} unless defined &Zel::SplitString;

sub with_font {
    my ($name, $code) = @_;
    my $font = ZelTest::load_font($name);
    ok($font, "'$name' loads") or return;
    my @result = $code->($font, ZelTest::font_info($font));
    ZelTest::free_font($font);
    return @result;
}

subtest 'name forms' => sub {
    with_font('-adobe-helvetica-bold-o-normal--12-120-75-75-p-67-iso8859-1', sub {
        my ($font, $info) = @_;
        is($info->{weight}, 700, 'the XLFD weight makes it bold');
        ok($info->{fid}, 'a font id of its own');
    });
    with_font('12.Helv.bold', sub { is($_[1]{weight}, 700, 'points, face and a bold suffix') });
    with_font('Courier 100 {bold underline}', sub {
        my ($font, $info) = @_;
        is($info->{weight}, 700, 'the list form with its styles');
        is_deeply($info->{widths}, [], 'Courier is fixed-pitch');
    });
    with_font('system', sub { ok($_[1]{ascent} > 0, 'an alias of a system face') });
    with_font('no such face', sub { ok($_[1]{ascent} > 0, 'an unknown face gets the default font') });
};

subtest 'text widths' => sub {
    with_font('14.Tms Rmn', sub {
        my ($font, $info) = @_;
        my $w = ZelTest::text_width($font, 'Width');
        ok($w > 0, 'a word has a width');
        is(ZelTest::text_width($font, 'WidthWidth'), 2 * $w, 'twice the word, twice the width');
        is(ZelTest::text_width($font, ''), 0, 'nothing has no width');
        my $sum = 0;
        $sum += $info->{widths}[ord($_) - 32] for split //, 'Width';
        is($w, $sum, 'the sum of the characters\' widths');
    });
};

subtest 'ids' => sub {
    my $first = ZelTest::load_font('10.Helv');
    my $second = ZelTest::load_font('10.Courier');
    my $id = ZelTest::font_info($first)->{fid};
    ZelTest::free_font($first);
    my $again = ZelTest::load_font('18.Helv');
    is(ZelTest::font_info($again)->{fid}, $id, 'a freed id goes to the next font');
    ZelTest::free_font($_) for $again, $second;
    my %ids;
    for (1 .. 300) {
        my $font = ZelTest::load_font('12.Helv');
        $ids{ZelTest::font_info($font)->{fid}}++;
        ZelTest::free_font($font);
    }
    ok(!$ids{0}, 'no load of many falls back to the default font');
};

# The metrics of a font in a fresh process, as text.
my $dump = q{
    use ZelTest;
    my $font = ZelTest::load_font('12.Helv');
    my $info = ZelTest::font_info($font);
    print join(',', @$info{qw(ascent descent max_width)}, @{$info->{widths}}), "\n";
};
my ($status1, $run1) = run_perl($dump);
my ($status2, $run2) = run_perl($dump);
is($status1, 0, 'the first run ends well');
like($run1, qr/^\d+,\d+,\d+(,\d+){200,}$/, 'metrics with widths');
is($run2, $run1, 'the same metrics in another run');

done_testing();
