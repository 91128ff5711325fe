/*
 * The destructor runs this class's empty Delete, even if a subclass overrides it.
 */
#include <AdvApp2Var_Criterion.hxx>

void AdvApp2Var_Criterion::Delete() {}

AdvApp2Var_Criterion::~AdvApp2Var_Criterion()
{
  Delete();
}
