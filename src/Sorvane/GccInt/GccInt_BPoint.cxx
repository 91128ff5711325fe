/*
 * Keeps a single-point locus and answers GccInt_Pnt, which tells callers to read Point.
 */
#include <GccInt_BPoint.hxx>

IMPLEMENT_STANDARD_RTTI(GccInt_BPoint, GccInt_Bisec)

GccInt_BPoint::GccInt_BPoint(const gp_Pnt2d& Pnt) : myPnt(Pnt) {}

GccInt_IType GccInt_BPoint::ArcType() const { return GccInt_Pnt; }

gp_Pnt2d GccInt_BPoint::Point() const { return myPnt; }
