/*
 * Keeps a hyperbolic locus and answers GccInt_Hpr, which tells callers to read Hyperbola.
 */
#include <GccInt_BHyper.hxx>

IMPLEMENT_STANDARD_RTTI(GccInt_BHyper, GccInt_Bisec)

GccInt_BHyper::GccInt_BHyper(const gp_Hypr2d& Hyper) : myHyper(Hyper) {}

GccInt_IType GccInt_BHyper::ArcType() const { return GccInt_Hpr; }

gp_Hypr2d GccInt_BHyper::Hyperbola() const { return myHyper; }
