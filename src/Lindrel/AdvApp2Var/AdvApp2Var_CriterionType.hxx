// How a criterion combines with the tolerances of a two-variable
// approximation: alone (tolerances never cut), or after the tolerances.
#ifndef AdvApp2Var_CriterionType_HeaderFile
#define AdvApp2Var_CriterionType_HeaderFile

enum AdvApp2Var_CriterionType
{
  AdvApp2Var_CriterionAlone,
  AdvApp2Var_ToleranceAndCriterion
};

#endif
