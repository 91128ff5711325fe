// Reads the words of one record of the text format of curves and surfaces.
//
// Every value is one whitespace-delimited word that must convert whole:
// integers in the int range, flags 0 or 1, finite reals of at most 255
// characters.  A word that cannot be read or converted sets the stream's
// failbit, and so does Refuse() for a record whose extent cannot be known
// (a degree or count out of range, an unknown type code, nesting deeper
// than MaxDepth()).  A failed stream ends the section being read; a record
// read whole but refused by a geometry constructor only yields a null entry.
#ifndef GeomTools_RecordReader_HeaderFile
#define GeomTools_RecordReader_HeaderFile

#include <Standard_IStream.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <vector>

class GeomTools_RecordReader
{
public:
  static constexpr Standard_Integer MaxDepth() { return 32; }

  explicit GeomTools_RecordReader(Standard_IStream& IS) : myIS(IS) {}

  Standard_IStream& Stream() const { return myIS; }
  Standard_Boolean  Ok() const { return !myIS.fail(); }

  Standard_EXPORT Standard_Boolean Int(Standard_Integer& theV);
  Standard_EXPORT Standard_Boolean Flag(Standard_Boolean& theV);
  Standard_EXPORT Standard_Boolean Real(Standard_Real& theV);
  Standard_Boolean                 XYZ(gp_XYZ& theV)
  {
    Standard_Real x = 0.0, y = 0.0, z = 0.0;
    const Standard_Boolean anOk = Real(x) && Real(y) && Real(z);
    theV.SetCoord(x, y, z);
    return anOk;
  }
  Standard_Boolean XY(gp_XY& theV)
  {
    Standard_Real x = 0.0, y = 0.0;
    const Standard_Boolean anOk = Real(x) && Real(y);
    theV.SetCoord(x, y);
    return anOk;
  }
  Standard_Boolean Coord(gp_XYZ& theV) { return XYZ(theV); }
  Standard_Boolean Coord(gp_XY& theV) { return XY(theV); }

  // An integer in [theMin, theMax]; outside it the record is refused.
  Standard_EXPORT Standard_Boolean Count(Standard_Integer& theV, const Standard_Integer theMin,
                                         const Standard_Integer theMax);

  // Marks the stream failed: the record's extent is unknown.
  Standard_Boolean Refuse()
  {
    myIS.setstate(std::ios::failbit);
    return Standard_False;
  }

  // Nesting guard of the records holding a basis geometry.
  Standard_Boolean Enter()
  {
    if (myDepth >= MaxDepth())
      return Refuse();
    ++myDepth;
    return Standard_True;
  }
  void Leave() { --myDepth; }

private:
  Standard_Boolean word();

  Standard_IStream& myIS;
  std::string       myWord;
  Standard_Integer  myDepth = 0;
};

#endif
