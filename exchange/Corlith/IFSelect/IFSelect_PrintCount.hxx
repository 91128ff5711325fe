// The kinds of report on a list of entities or of transfer results.
#ifndef IFSelect_PrintCount_HeaderFile
#define IFSelect_PrintCount_HeaderFile

enum IFSelect_PrintCount
{
  IFSelect_ItemsByEntity  = 0,
  IFSelect_CountByItem    = 1,
  IFSelect_ShortByItem    = 2,
  IFSelect_ListByItem     = 3,
  IFSelect_EntitiesByItem = 4,
  IFSelect_CountSummary   = 5,
  IFSelect_GeneralInfo    = 6,
  IFSelect_Mapping        = 7,
  IFSelect_ResultCount    = 8
};

#endif
