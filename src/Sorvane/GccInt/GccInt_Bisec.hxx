// A bisecting locus: the points at equal distance from two arguments.  A
// consumer reads ArcType and then the one accessor of that kind; the others
// raise Standard_NotImplemented.  Loci are immutable.
#ifndef GccInt_Bisec_HeaderFile
#define GccInt_Bisec_HeaderFile

#include <GccInt_IType.hxx>
#include <MMgt_TShared.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Pnt2d.hxx>

DEFINE_STANDARD_HANDLE(GccInt_Bisec, MMgt_TShared)

class GccInt_Bisec : public MMgt_TShared
{
public:
  Standard_EXPORT virtual GccInt_IType ArcType() const = 0;
  Standard_EXPORT virtual gp_Pnt2d     Point() const;
  Standard_EXPORT virtual gp_Lin2d     Line() const;
  Standard_EXPORT virtual gp_Circ2d    Circle() const;
  Standard_EXPORT virtual gp_Hypr2d    Hyperbola() const;
  Standard_EXPORT virtual gp_Parab2d   Parabola() const;
  Standard_EXPORT virtual gp_Elips2d   Ellipse() const;

  DEFINE_STANDARD_RTTI(GccInt_Bisec)
};

#endif
