# The longest tests with their wall time in seconds, as measured on a run of
# the whole suite on four cores (the first nine on two, as CI may run it:
# there the run ended waiting on the language test, which started last).
# ctest starts the tests of a parallel run in falling order
# of cost, so these start first and the run does not end waiting on one of
# them while the other cores idle. The numbers only order the tests; a test
# missing here, or one that was renamed, simply starts in its usual turn.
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

# Tests that hold the program to wall-clock bounds a user notices (a stop
# that takes effect within a second on a 24-megapixel run) run alone: with
# every core busy with other tests their bounds measure the machine, not
# the program.
set(lumetra_timed_tests
    ProgressWindowsTest.AStoppedRunOnA24MegapixelPhotoKeepsThePicture)

# Sets the cost of every listed test whose name is in the list variable
# KNOWN (tests that do not exist in that run are left out), and lets the
# timed tests run alone.
function(lumetra_set_test_costs known)
    foreach(test IN ITEMS ${lumetra_timed_tests})
        list(FIND ${known} ${test} found)
        if(found GREATER -1)
            set_tests_properties(${test} PROPERTIES RUN_SERIAL TRUE)
        endif()
    endforeach()
    list(LENGTH lumetra_long_tests count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE 0 ${last} 2)
        math(EXPR next "${index} + 1")
        list(GET lumetra_long_tests ${index} test)
        list(GET lumetra_long_tests ${next} seconds)
        # list(FIND), not IN_LIST: ctest reads this file without the
        # policies of the project.
        list(FIND ${known} ${test} found)
        if(found GREATER -1)
            set_tests_properties(${test} PROPERTIES COST ${seconds})
        endif()
    endforeach()
endfunction()
