/*
 * Keeps the shared coefficient handle and the element's interval for the energies that concrete
 * subclasses compute from them.
 */
#include <FEmTool_ElementaryCriterion.hxx>

IMPLEMENT_STANDARD_RTTI(FEmTool_ElementaryCriterion, MMgt_TShared)

void FEmTool_ElementaryCriterion::Set(const Handle(TColStd_HArray2OfReal)& theCoeff)
{
  myCoeff = theCoeff;
}

void FEmTool_ElementaryCriterion::Set(const Standard_Real theFirstKnot, const Standard_Real theLastKnot)
{
  myFirst = theFirstKnot;
  myLast  = theLastKnot;
}
