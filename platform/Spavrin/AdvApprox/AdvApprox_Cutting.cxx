/*
 * Frees cutting rules through their virtual destructor.
 */
#include <AdvApprox_Cutting.hxx>

void AdvApprox_Cutting::Delete()
{
  // No member may be touched after this.
  delete this;
}

AdvApprox_Cutting::~AdvApprox_Cutting() {}
