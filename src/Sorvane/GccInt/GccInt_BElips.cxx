/*
 * Keeps an elliptical locus and answers GccInt_Ell, which tells callers to read Ellipse.
 */
#include <GccInt_BElips.hxx>

IMPLEMENT_STANDARD_RTTI(GccInt_BElips, GccInt_Bisec)

GccInt_BElips::GccInt_BElips(const gp_Elips2d& Elips) : myElips(Elips) {}

GccInt_IType GccInt_BElips::ArcType() const { return GccInt_Ell; }

gp_Elips2d GccInt_BElips::Ellipse() const { return myElips; }
