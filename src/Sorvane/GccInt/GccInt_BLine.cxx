/*
 * Keeps a straight locus and answers GccInt_Lin, which tells callers to read Line.
 */
#include <GccInt_BLine.hxx>

IMPLEMENT_STANDARD_RTTI(GccInt_BLine, GccInt_Bisec)

GccInt_BLine::GccInt_BLine(const gp_Lin2d& Lin) : myLin(Lin) {}

GccInt_IType GccInt_BLine::ArcType() const { return GccInt_Lin; }

gp_Lin2d GccInt_BLine::Line() const { return myLin; }
