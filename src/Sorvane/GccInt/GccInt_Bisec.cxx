/*
 * Gives each shape accessor a default body that raises, so a derived locus overrides just the one
 * matching its ArcType.
 */
#include <GccInt_Bisec.hxx>

#include <Standard_NotImplemented.hxx>

IMPLEMENT_STANDARD_RTTI(GccInt_Bisec, MMgt_TShared)

gp_Pnt2d GccInt_Bisec::Point() const
{
  // Raise throws, so the end of this non-void function is not reached.
  Standard_NotImplemented::Raise("");
}

gp_Lin2d GccInt_Bisec::Line() const
{
  Standard_NotImplemented::Raise("");
}

gp_Circ2d GccInt_Bisec::Circle() const
{
  Standard_NotImplemented::Raise("");
}

gp_Hypr2d GccInt_Bisec::Hyperbola() const
{
  Standard_NotImplemented::Raise("");
}

gp_Parab2d GccInt_Bisec::Parabola() const
{
  Standard_NotImplemented::Raise("");
}

gp_Elips2d GccInt_Bisec::Ellipse() const
{
  Standard_NotImplemented::Raise("");
}
