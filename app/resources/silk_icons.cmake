# The program's icon names and the silk icons that stand for them.
set(lumetra_silk_icons
    Kestrow=color_wheel newProject=house loadImage=picture_add batchbrowser=images History=time
    saveResultImage=picture_save sendResultImageTo_menu=picture_go BelichtungsreiheErzeugen=pictures
    ErgebnisbildDrucken=printer Clipboard=page_paste openProject=folder saveProject=disk
    saveProjectAs=disk_multiple ProgramQuit=door_out RAWadjust=camera_edit postProcessing=color_wheel
    help=help showExifInfo=information histogramm=chart_bar HideInterface=application
    StyleSheetFree=palette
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
