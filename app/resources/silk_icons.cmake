# The program's icon names and the silk icons that stand for them.
set(lumetra_silk_icons
    Kestrow=color_wheel newProject=house loadImage=picture_add batchbrowser=images History=time
    saveResultImage=picture_save sendResultImageTo_menu=picture_go BelichtungsreiheErzeugen=pictures
    ErgebnisbildDrucken=printer Clipboard=page_paste openProject=folder saveProject=disk
    saveProjectAs=disk_multiple ProgramQuit=door_out RAWadjust=camera_edit postProcessing=color_wheel
    help=help showExifInfo=information histogramm=chart_bar HideInterface=application
    StyleSheetFree=palette CheckBoxTick=tick
    FontSize1=font FontSize2=font FontSize3=font FrameColor=shape_square
    ResetWindowPositions=application_cascade batch=cog rawdevelopment=camera Benchmark=chart_curve
    properties=wrench GlobalReset_Interface=arrow_refresh GlobalReset_Calc=calculator UndoSpeichern=bullet_disk
    UndoLaden=arrow_undo Timeline=timeline_marker AddonImport=plugin_add AddonRemove=plugin_delete
    AddonInfo=plugin Web=world ShortCutWindow=keyboard RawFormatWindow=camera UpdateCheck=world_go
    About=information sendResultImageToLumetra=arrow_right panorama=map
    CompareWindow=application_tile_horizontal Example1=star Example2=star Example3=star
    SequencePlayer=film Statistic=chart_pie menuProject=folder_page StyleMenu=palette FontMenu=font
    GlobalReset=arrow_rotate_clockwise PfeilRechts=arrow_right
    PreviewMode=monitor PreviewMode_off=monitor_delete RealtimeMode=lightning RealtimeMode_off=lightning_delete
    RealtimeModeRefresh=arrow_refresh DisplayQuality=contrast BorderPixel=contrast_high Zoom1to1=zoom
    ZoomFit2Screen=arrow_out Geometrie=shape_handles ImageCrop=cut Mirror=shape_flip_horizontal
    Flip=shape_flip_vertical RotateLeft=arrow_rotate_anticlockwise RotateRight=arrow_rotate_clockwise
    TimelineLoad=folder_go TimelineEdit=pencil TimelineDelete=cross LineeditSearch=magnifier
    HistoryDays_1=calendar_view_day HistoryDays_7=calendar_view_week HistoryDays_30=calendar_view_month
    HistoryDays_90=calendar HistoryDays_365=date HistoryDays_all=time
    SetDefault=arrow_rotate_anticlockwise Continue=accept ImageType_01_Landschaft=world
    ImageType_02_Architektur=building ImageType_03_Nachtaufnahme=lightbulb ImageType_04_Portrait=user
    ImageType_05_Gewoelbe=house ImageType_06_Innenraum=door_in ImageType_07_Botanik=heart
    ImageType_08_Gewaesser=drink ImageType_09_Makroaufnahme=zoom
    CropFormatReset=arrow_rotate_anticlockwise CropMode_Center=shape_align_center
    CropHelplines_None=shape_square CropHelplines_GoldenerSchnitt=layout_sidebar CropHelplines_Drittel=text_columns
    CropHelplines_GoldenSpiral=arrow_rotate_clockwise CropHelpLines_Center=anchor
    CropHelplines_flipX=shape_flip_horizontal CropHelplines_flipY=shape_flip_vertical
    CropTextBackground=text_padding_bottom CropTextSmall=text_heading_3 CropTextMedium=text_heading_2
    CropTextLarge=text_heading_1 CropTextBottom=shape_align_bottom CropTextTop=shape_align_top
    Pipette=color_swatch PositionPicker=anchor Spline_toClipboard=page_white_copy
    Spline_fromClipboard=page_white_paste Spline_save=disk Spline_load=folder
    ProgressWait=hourglass ProgressContinue=accept ProgressStop=stop
    BatchSeriesLoad=folder_image BatchSeriesDeactivate=picture_empty BatchSeriesDelete=picture_delete
    BatchSeriesNew=images BatchImageCut=cut BatchImagePaste=paste_plain BatchImageDelete=delete
    BatchMaskDefault=textfield_rename
    RawProfileNew=user_add RAWunbearbeitet=page_white_star RAWreset=arrow_undo RAWsave=disk
    AutoProfile=camera_go RAWProfileActivate=tick RAWProfileRename=textfield_rename RAWProfileDelete=delete
    Reset=arrow_refresh_small RAWadjust_grid=application_view_tile RAWhorizon=shape_rotate_clockwise
    RAWShowAngle=chart_pie RAWToDefault=arrow_redo RAWDisplayQuality=picture_edit RAWPreviewMode=zoom
    RAWPreviewMode_off=zoom_out Raw_Cat00_All=layers Raw_Cat01_WhiteBalance=weather_sun
    Raw_Cat02_DeNoise=weather_clouds Raw_Cat03_ColorBalance=color_wheel Raw_Cat04_Luminance=contrast
    Raw_Cat05_Detail=shading Raw_Cat06_Color=rainbow Raw_Cat07_Palette=palette
    Raw_Cat08_Verzeichnung=shape_handles Raw_Cat10_FX=wand Raw_Cat09_General=wrench_orange)
# The views of the work: compare dock, sequence player, panorama view and
# super-resolution compare window. A flipped divider keeps its picture (the
# flip button shows the state).
list(APPEND lumetra_silk_icons
    CompareVertikal=application_tile_horizontal CompareVertikalFlipped=application_tile_horizontal
    CompareHorizontal=application_tile_vertical CompareHorizontalFlipped=application_tile_vertical
    CompareDiagonal1=shape_rotate_clockwise CompareDiagonal1Flipped=shape_rotate_clockwise
    CompareDiagonal2=shape_rotate_anticlockwise CompareDiagonal2Flipped=shape_rotate_anticlockwise
    CompareBufferFlip=arrow_switch CompareLuminanceSelectOnOff=contrast CompareLuminanceSelect1=contrast_low
    CompareLuminanceSelect2=contrast CompareLuminanceSelect3=contrast_high
    SequencePlay=control_play SequenceForward=control_fastforward SequenceBackward=control_rewind
    SequenceFlipFlop=control_repeat SequenceEnableBlend=overlays
    MouseInvertHorizontal=shape_flip_horizontal MouseInvertVertikal=shape_flip_vertical
    SRCompare_DisplayType_0=application_tile_horizontal SRCompare_DisplayType_1=application_split
    SRCompare_DisplayType_2=application_tile_vertical SRCompare_DisplayType_3=layout_header
    SRCompare_Radar=transmit SRCompare_Zoom=magnifier SRCompare_ZoomMode1=magnifier_zoom_in
    SRCompare_ZoomMode2=zoom_in)
# The docks and their panels, the operator list's menus and the painters'
# bars.
list(APPEND lumetra_silk_icons
    Copy2Original=page_copy FarbfilterToDefault=arrow_rotate_anticlockwise
    FilmTypeToDefault=arrow_rotate_anticlockwise FilmTypPre=resultset_previous FilmTypPost=resultset_next
    HDRBrowser=images GrainRandom=asterisk_orange GrainMask1=shading GrainMask2=weather_sun
    GrainMask3=weather_clouds GrainMask4=contrast PointOfInterest=anchor POIReset=arrow_rotate_anticlockwise
    POIOnSaveRemove=disk ResetOptimizer=arrow_rotate_anticlockwise OptimizerEntrauschen=weather_clouds
    OptimizerTonwert=chart_curve OptimizerKlarheity=contrast_increase OptimizerScharf=cut_red
    OptimizerColor=color_wheel InfoArea_Clear=cross InfoArea_Default=arrow_rotate_anticlockwise
    InfoArea_Farbfilter=color_swatch InfoArea_Farbtonung=palette InfoArea_Fotofilm=film
    InfoArea_Grain=weather_snow InfoArea_GrainFraktal=shading InfoArea_HSLBlend=rainbow InfoArea_Optimizer=wand
    FilterListAllActive=tick FilterListAllInActive=cross FilterListMaskActive=layers
    FilterListEnhanceActive=contrast_increase FilterListGeometryActive=shape_handles
    FilterListLuminanceActive=lightbulb FilterListColorActive=color_wheel FilterListSmoothActive=weather_cloudy
    FilterListArtisticActive=paintbrush FilterListPanoramaActive=map FilterList_ImportanceAll=star
    FilterListTM_ImportanceAll=star
    KontextMenuActive=lightbulb KontextMenuInactive=lightbulb_off KontextMenuDuplicate=page_copy
    KontextMenuToDefault=arrow_rotate_anticlockwise KontextMenuTop=bullet_arrow_top
    KontextMenuBottom=bullet_arrow_bottom KontextMenuDelete=delete KontextMenuDeleteAll=bin KontextMenuTMadd=add
    StacklistAllActive=tick StacklistAllInActive=cross StacklistUptothis=arrow_up StacklistOnlythis=bullet_star
    Layer_00_normal=layers Layer_00_normal+selective=paintbrush Layer_xx_impossible=cross
    RadiusDisplay=bullet_toggle_plus StencilView=eye TextureSelect=bricks Play=control_play
    GeometryEdit=shape_square_edit GeometryCopy=page_copy GeometryPaste=page_paste GeometryDelete=delete
    GeometryPreset=shape_square_go GeometryAddPositive=shape_square_add GeometryAddNegative=shape_square_delete
    GeometryInvert=contrast GeometryInvertAll=arrow_switch GeometryDuplicate=page_white_copy
    GeometrySingleDelete=cross GeometrySelectNext=resultset_next GeometrySelectPrevious=resultset_previous
    GeometryShowAll=shape_group GeometryShowNone=shape_square GeometryShowSingle=shape_handles
    SP_open=paintbrush SP_optimize=wand RAW_open=camera_edit Stencil_open=picture_edit QualityInfo=information
    StencilActive=lightbulb StencilShowSources=eye StencilShowVariation=arrow_branch StencilNew=add
    StencilRecalcAll=arrow_refresh StencilDeleteAll=bin StencilBestMatch=find StencilDelete=delete
    PluginSendTo=arrow_right PluginCancel=cancel ExposureDelete=picture_delete
    ExposureSeriesInvertOrder=arrow_switch TiefenkarteSpeichern=disk FusionSharp=cut FusionSum3=sum
    Gallery=application_view_gallery ShopPage=cart PresetCombiner=arrow_join PresetCombine=arrow_merge
    PresetCombineAdd=add PresetCopy=page_copy PresetToDefault=arrow_rotate_anticlockwise PresetFavourite=heart
    PresetSave=page_save PresetEdit=page_edit PresetDelete=page_delete PresetSearchTag=tag_blue
    AddonItem=plugin AddonItemPart=bullet_wrench KestrowNews=newspaper LineeditClear=cross
    RenameExternalEditor=textfield_rename RenameExternalEditorNo=textfield
    CollapsableArrowUp=bullet_arrow_up CollapsableArrowDown=bullet_arrow_down
    CollapsableArrowUp_Changed=arrow_up CollapsableArrowDown_Changed=arrow_down
    StrukturTyp_01_Wiese=world StrukturTyp_02_Altstadt=building StrukturTyp_03_Strand=weather_sun
    StrukturTyp_04_Blume=heart StrukturTyp_06_Wuste=weather_sun StrukturTyp_07_Schneeberg=weather_snow
    StrukturTyp_08_Sharpness=cut StrukturTyp_09_Luminanz=lightbulb StrukturTyp_10_Saturation=color_wheel
    StructureShowDetection=eye StrukturSetValue=arrow_rotate_anticlockwise RadarCompareWindow=transmit_blue
    AnimWeb=html_go)
# Pictures drawn at build time from a silk picture: "NAME=PICTURE:TEXT" with
# a number in the corner (levels and modes that silk has no picture for),
# and "NAME=PICTURE" switched off (the same picture faded, for the off state
# of a switch that shows its own picture when on).
set(lumetra_numbered_icons
    FilterList_Importance1=star:1 FilterList_Importance2=star:2 FilterList_Importance3=star:3
    FilterListTM_Importance1=star:1 FilterListTM_Importance2=star:2
    FusionSum=sum:2 FusionSum2=sum:3 HDRMode1=picture:32 HDRMode2=picture:64
    Layer_01_lighten=lightbulb:1 Layer_02_lighten=lightbulb:2 Layer_03_lighten=lightbulb:3
    Layer_04_lighten=lightbulb:4 Layer_01_lighten+selective=paintbrush:1
    Layer_02_lighten+selective=paintbrush:2 Layer_03_lighten+selective=paintbrush:3
    Layer_04_lighten+selective=paintbrush:4
    GrainForm1=weather_snow:1 GrainForm2=weather_snow:2 GrainForm3=weather_snow:3 GrainForm4=weather_snow:4
    GrainForm5=weather_snow:5 GrainForm6=weather_snow:6 StrukturTyp_05_Wald=world:5)
set(lumetra_faded_icons
    FilterListMaskInActive=layers FilterListEnhanceInActive=contrast_increase
    FilterListGeometryInActive=shape_handles FilterListLuminanceInActive=lightbulb
    FilterListColorInActive=color_wheel FilterListSmoothInActive=weather_cloudy
    FilterListArtisticInActive=paintbrush FilterListPanoramaInActive=map PresetFavouriteUnselected=heart)
# The style menu's entries "StyleSheet1" .. "StyleSheet7": swatches of each
# preset's base colour, drawn at build time.
set(lumetra_style_swatches 585565 64614b 656565 bfbfbf 4f4f64 644545 645446)
# The undo action's level icons: the number of points drawn on this icon.
set(lumetra_undo_level_icon arrow_undo)
# The colour replacement dialog's icons "CM_*", drawn at build time by
# iconcolormodule (one picture per name), and its eight mask-colour swatches
# "Farbfilter_*" in the colours the mask is painted with.
set(lumetra_colormodule_icons
    CM_NewLayer CM_DeleteLayer CM_LayerMoveUp CM_LayerMoveDown CM_Arrow CM_OpenLayer CM_CloseLayer
    CM_PickFromImage CM_PickColor CM_PickMaskColor CM_Invert CM_Copy CM_Paste CM_ShowMask CM_ShowMask_disabled
    CM_SaveMask CM_DestParamCopy CM_Reset CM_SourceShowValues_on CM_SourceShowValues_off CM_Realtime_on
    CM_Realtime_off)
set(lumetra_colormodule_swatches
    Farbfilter_weiss=ffffff Farbfilter_rot=ff2020 Farbfilter_orange=ffa520 Farbfilter_gelb=e0e020
    Farbfilter_grun=20c020 Farbfilter_cyan=30e0e0 Farbfilter_blau=4040ff Farbfilter_violett=c020c0)
# The colour tones group's eight toning buttons "Farbtonung1" .. "Farbtonung8",
# each a swatch of its toning's tone colour, drawn at build time.
set(lumetra_colortone_swatches
    Farbtonung1=ff7519 Farbtonung2=195eff Farbtonung3=8cff19 Farbtonung4=19ffff Farbtonung5=19ff75
    Farbtonung6=8c19ff Farbtonung7=fff319 Farbtonung8=ff3f19)
# The selective painter's buttons "SP_*"; a name with "_disabled" is the
# picture a disabled button shows (the style greys it).
set(lumetra_painter_icons
    SP_1zu1=zoom SP_3D_ColorCircle=color_wheel SP_ModeEffects=wand SP_ModeComposite=pictures SP_ModeTexture=bricks
    SP_Mode3D=shape_group SP_RemoveMask=delete SP_MaskActive=lightbulb SP_MaskInActive=lightbulb_off
    SP_Undo=arrow_undo SP_MaskInvert=contrast SP_MaskClear=bin_empty SP_ErodeSmall=bullet_toggle_minus
    SP_ErodeLarge=arrow_in SP_DilateSmall=bullet_toggle_plus SP_DilateLarge=arrow_out SP_SmoothLight=contrast_low
    SP_SmoothStrong=contrast_high SP_MaskCopy=page_copy SP_MaskPaste=page_paste SP_MaskPaste_Max=arrow_up
    SP_MaskPaste_Min=arrow_down SP_MaskPaste_MaxSubMin=arrow_divide SP_save_mask=disk SP_load_mask=folder
    SP_ToDefault=arrow_rotate_anticlockwise SP_Tiling=application_view_tile SP_AspectLock=lock
    SP_ComposingMirror=shape_flip_horizontal SP_ComposingFlip=shape_flip_vertical SP_PickVerHorizon=text_columns
    SP_ShowVerHorizon=eye SP_PickHorHorizon=text_horizontalrule SP_ShowHorHorizon=eye SP_paint_add=paintbrush
    SP_paint_add_clip=pencil_add SP_paint_sub=pencil_delete SP_paint_sub_clip=cut SP_paint_smooth=shading
    SP_create_mask=color_swatch SP_fill_mask=paintcan SP_mode_fill=shape_square SP_mode_raycast=arrow_inout
    SP_create_fromcolor=color_swatch SP_create_fromluminance=lightbulb SP_texture_additional=add
    SP_texture_hide=cross SP_texture_Load=folder SP_texture_Save=disk SP_texture_Delete=delete SP_tdb=database
    SP_tdb_load=database_go SP_tdb_save=database_save SP_tdb_default=database_refresh
    SP_tdb_create=database_lightning)
foreach(pair IN ITEMS SP_Undo=arrow_undo SP_MaskInvert=contrast SP_MaskClear=bin_empty
        SP_ErodeSmall=bullet_toggle_minus SP_ErodeLarge=arrow_in SP_DilateSmall=bullet_toggle_plus
        SP_DilateLarge=arrow_out SP_SmoothLight=contrast_low SP_SmoothStrong=contrast_high SP_MaskCopy=page_copy
        SP_MaskPaste=page_paste SP_MaskPaste_Max=arrow_up SP_MaskPaste_Min=arrow_down
        SP_MaskPaste_MaxSubMin=arrow_divide SP_save_mask=disk SP_load_mask=folder SP_tdb_load=database_go
        SP_tdb_save=database_save SP_tdb_default=database_refresh SP_tdb_create=database_lightning)
    string(REPLACE "=" "_disabled=" disabled ${pair})
    list(APPEND lumetra_painter_icons ${disabled})
endforeach()
list(APPEND lumetra_silk_icons ${lumetra_painter_icons})
