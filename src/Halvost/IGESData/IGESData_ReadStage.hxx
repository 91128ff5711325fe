// The group of parameters a parameter reader is at: the entity's own
// parameters, its associativities, its properties, or the end.
#ifndef IGESData_ReadStage_HeaderFile
#define IGESData_ReadStage_HeaderFile

enum IGESData_ReadStage
{
  IGESData_ReadDir   = 0,
  IGESData_ReadOwn   = 1,
  IGESData_ReadAssocs = 2,
  IGESData_ReadProps = 3,
  IGESData_ReadEnd   = 4
};

#endif
