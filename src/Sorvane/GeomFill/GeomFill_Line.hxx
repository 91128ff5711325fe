// The count of sections handed to a skinning approximation: point i of the
// line is section i.
#ifndef GeomFill_Line_HeaderFile
#define GeomFill_Line_HeaderFile

#include <MMgt_TShared.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_Line, MMgt_TShared)

class GeomFill_Line : public MMgt_TShared
{
public:
  GeomFill_Line() : myNbPoints(0) {}
  explicit GeomFill_Line(const Standard_Integer NbPoints) : myNbPoints(NbPoints) {}
  Standard_EXPORT ~GeomFill_Line() override;

  Standard_Integer NbPoints() const { return myNbPoints; }
  Standard_Integer Point(const Standard_Integer Index) const { return Index; }

  DEFINE_STANDARD_RTTI(GeomFill_Line)

private:
  Standard_Integer myNbPoints;
};

#endif
