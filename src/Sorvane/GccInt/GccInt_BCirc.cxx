/*
 * Keeps a circular locus and answers GccInt_Cir, which tells callers to read Circle.
 */
#include <GccInt_BCirc.hxx>

IMPLEMENT_STANDARD_RTTI(GccInt_BCirc, GccInt_Bisec)

GccInt_BCirc::GccInt_BCirc(const gp_Circ2d& Circ) : myCirc(Circ) {}

GccInt_IType GccInt_BCirc::ArcType() const { return GccInt_Cir; }

gp_Circ2d GccInt_BCirc::Circle() const { return myCirc; }
