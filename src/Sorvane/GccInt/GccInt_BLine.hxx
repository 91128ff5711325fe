// A bisecting locus that is a line.
#ifndef GccInt_BLine_HeaderFile
#define GccInt_BLine_HeaderFile

#include <GccInt_Bisec.hxx>

DEFINE_STANDARD_HANDLE(GccInt_BLine, GccInt_Bisec)

class GccInt_BLine : public GccInt_Bisec
{
public:
  Standard_EXPORT GccInt_BLine(const gp_Lin2d& Lin);

  Standard_EXPORT GccInt_IType ArcType() const override;
  // Returns a copy, so reversing or moving it does not alter the locus.
  Standard_EXPORT gp_Lin2d Line() const override;

  DEFINE_STANDARD_RTTI(GccInt_BLine)

private:
  // Fixed at construction; Line is its one reader.
  gp_Lin2d myLin;
};

#endif
