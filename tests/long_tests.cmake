# The longest tests with their wall time in seconds, as measured on a run of
# the whole suite on four cores (the first nine on two, as CI may run it:
# there the run ended waiting on the language test, which started last).
# ctest starts the tests of a parallel run in falling order
# of cost, so these start first and the run does not end waiting on one of
# them while the other cores idle. The numbers order the tests and give the
# longest their timeouts (below); a test missing here, or one that was
# renamed, simply starts in its usual turn with the default timeout.
set(lumetra_long_tests
    UndoProcesses.KilledWhileMakingAPointEveryEarlierPointRestores 120
    InterfaceLanguagesOnXvfb 100
    lumetra_kernel_runner 98
    lumetra_bench_batch 63
    ProjectKill.KilledDuringASaveTheOldOrTheNewProjectOpens 62
    FilterRoundTrip.TheTestHostRunsThePlugInWithTheRealProgram 48
    FirstUse.SeveralPicturesOpenTheFirstAndSayWhichWasKeptAndWhereFramesAreCombined 35
    SelectivePainterOnXvfb 31
    FilterRoundTrip.PortablePixmapsComeBackAsSixteenBitPixmapsTheRightWayUp 27
    BenchmarkRealRun.TwentySixSecondsShowFivePhasesAScoreAndItsStars 26
    ClosingTest.UnsavedWorkIsSavedDiscardedOrKept 20
    HandOverTest.FilterModeStaysOpenUnlessThePlugInCanTakeTheResult 18
    StencilProjectTest.ARadiusOfTenIsHeldToTheLargestOnOpening 17
    Styles.EveryKernelKeepsTheContract 15
    BatchWindowTest.PreviewsUpTo249SeriesNoneFrom250AndLimitedPasses 15
    UpdateCheckTest.FailedLateOrOversizedRepliesKeepTheCache 14
    FirstUse.ASecondStartKeepsTheSystemLanguage 14
    lumetra_bench_batch_presets 13
    FilterRoundTrip.AFailingWriteKeepsTheProgramOpen 13
    BatchWindowTest.TwentySeriesWithPreviewsAndTheProgressLogOfTheirRun 13
    lumetra_raw_runner 12
    lumetra_raw_options 12
    StencilProjectTest.ThreeCorrectionsSavedAndReopenedGiveTheSamePicture 12
    StatisticStarts.AStartWithAPhotoIsCountedAndASecondStartAddsToIt 12
    FilterRoundTrip.TheHostGetsAnErrorWhenTheProgramWritesNothing 12
    EditingDocksTest.FilmTypeGrainAndPointOfInterestOnAPhoto 12
    UpdateCheckTest.VersionsNewerEqualAndFromMajorTwentyTwo 10
    XvfbRun.ZoomKeysAndFitChangeThePictureOnTheScreen 9
    ProjectReopen.UnderXvfbTheReopenedProjectShowsTheSamePicture 9
    CropSaveTest.ACaptionChangesOnlyTheBottomBandOfTheSameCrop 9
    lumetra_kernel_device 8
    lumetra_bench_colormodule 8
    EditingDocksTest.FilmTypeBrowserComparesEveryTypeOnThePhoto 8)

# How long a test may run before ctest ends it as hung, in seconds: a hang
# then fails with its name instead of running into CI's time limit. The
# tests not listed above took under 8 seconds on four cores. The default is
# five times the two-core time of the longest test, and still more than twice
# the longest any short one took on a machine running several whole suites
# at once (250 seconds for a test that takes 13 alone, one save in it taking
# 49 seconds); a listed test gets eight times its cost where that is more.
# The sanitizer builds multiply all of them by LUMETRA_TEST_TIMEOUT_SCALE.
set(lumetra_test_timeout 600)
# Tests that only run when asked for (see the README) and then take many
# minutes; skipped, they end at once.
set(lumetra_requested_tests
    OfferedOperatorsTest.EveryOfferedOperatorRunsOnA24MegapixelPhoto 3600
    PresetRunsTest.Figures 1800
    SelectivePainterWindowTest.FiguresOfTheBrowserAndOfATextureSliderAt24Megapixels 1800
    SelectivePainterOnXvfb 1800)

# Tests that hold the program to wall-clock bounds a user notices (a stop
# that takes effect within a second on a 24-megapixel run) run alone: with
# every core busy with other tests their bounds measure the machine, not
# the program.
set(lumetra_timed_tests
    ProgressWindowsTest.AStoppedRunOnA24MegapixelPhotoKeepsThePicture)

# The tests of the list LISTED (name, seconds, name, seconds, ...) whose
# names are in the list variable KNOWN, into NAMES and SECONDS.
function(lumetra_known_tests listed known names seconds)
    set(found_names "")
    set(found_seconds "")
    list(LENGTH ${listed} count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE 0 ${last} 2)
        math(EXPR next "${index} + 1")
        list(GET ${listed} ${index} test)
        list(GET ${listed} ${next} time)
        # list(FIND), not IN_LIST: ctest reads this file without the
        # policies of the project.
        list(FIND ${known} ${test} found)
        if(found GREATER -1)
            list(APPEND found_names ${test})
            list(APPEND found_seconds ${time})
        endif()
    endforeach()
    set(${names} ${found_names} PARENT_SCOPE)
    set(${seconds} ${found_seconds} PARENT_SCOPE)
endfunction()

# Sets the cost and the timeout of every test whose name is in the list
# variable KNOWN (listed tests that do not exist in that run are left out),
# and lets the timed tests run alone.
function(lumetra_set_test_costs known)
    list(LENGTH ${known} tests)
    if(tests EQUAL 0)
        return()
    endif()
    math(EXPR default "${lumetra_test_timeout} * ${LUMETRA_TEST_TIMEOUT_SCALE}")
    set_tests_properties(${${known}} PROPERTIES TIMEOUT ${default})
    foreach(test IN ITEMS ${lumetra_timed_tests})
        list(FIND ${known} ${test} found)
        if(found GREATER -1)
            set_tests_properties(${test} PROPERTIES RUN_SERIAL TRUE)
        endif()
    endforeach()
    lumetra_known_tests(lumetra_long_tests ${known} names costs)
    foreach(test cost IN ZIP_LISTS names costs)
        set_tests_properties(${test} PROPERTIES COST ${cost})
        math(EXPR timeout "${cost} * 8 * ${LUMETRA_TEST_TIMEOUT_SCALE}")
        if(timeout GREATER default)
            set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout})
        endif()
    endforeach()
    lumetra_known_tests(lumetra_requested_tests ${known} names limits)
    foreach(test limit IN ZIP_LISTS names limits)
        math(EXPR timeout "${limit} * ${LUMETRA_TEST_TIMEOUT_SCALE}")
        set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout})
    endforeach()
endfunction()
