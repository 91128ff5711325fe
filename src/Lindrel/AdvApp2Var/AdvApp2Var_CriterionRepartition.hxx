// What a decision to cut a patch does: rebuild a regular grid with one more
// interval in each direction, or cut the patch locally.
#ifndef AdvApp2Var_CriterionRepartition_HeaderFile
#define AdvApp2Var_CriterionRepartition_HeaderFile

enum AdvApp2Var_CriterionRepartition
{
  AdvApp2Var_RegularGrid,
  AdvApp2Var_LocalCut
};

#endif
