/*
 * Keeps a parabolic locus and answers GccInt_Par, which tells callers to read Parabola.
 */
#include <GccInt_BParab.hxx>

IMPLEMENT_STANDARD_RTTI(GccInt_BParab, GccInt_Bisec)

GccInt_BParab::GccInt_BParab(const gp_Parab2d& Parab) : myParab(Parab) {}

GccInt_IType GccInt_BParab::ArcType() const { return GccInt_Par; }

gp_Parab2d GccInt_BParab::Parabola() const { return myParab; }
