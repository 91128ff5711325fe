// A numbered set of 3D curves stored as the "Surfaces" section of the text
// format; PrintSurface and ReadSurface write and read one record.
#ifndef GeomTools_SurfaceSet_HeaderFile
#define GeomTools_SurfaceSet_HeaderFile

#include <GeomTools_GenSet.hxx>
#include <Geom_Surface.hxx>

// A forward declaration is enough, since the reader appears only as a reference parameter below.
class GeomTools_RecordReader;

class GeomTools_SurfaceSet
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomTools_SurfaceSet();

  void             Clear() { mySet.Clear(); }
  Standard_Integer Add(const Handle(Geom_Surface)& S) { return mySet.Add(S); }
  Standard_Integer Index(const Handle(Geom_Surface)& S) const { return mySet.Index(S); }
  Handle(Geom_Surface) Surface(const Standard_Integer I) const { return mySet.Value(I); }

  void Dump(Standard_OStream& OS) const { mySet.Dump(OS); }
  void Write(Standard_OStream& OS) const { mySet.Write(OS); }
  void Read(Standard_IStream& IS) { mySet.Read(IS); }

  void SetProgress(const Handle(Message_ProgressIndicator)& PR) { mySet.SetProgress(PR); }
  Handle(Message_ProgressIndicator) GetProgress() const { return mySet.GetProgress(); }

  // The default is the dump form, so a caller that wants a record for ReadSurface must pass
  // compact as true.
  Standard_EXPORT static void PrintSurface(const Handle(Geom_Surface)& S, Standard_OStream& OS,
                                         const Standard_Boolean compact = Standard_False);
  Standard_EXPORT static Standard_IStream& ReadSurface(Standard_IStream& IS, Handle(Geom_Surface)& S);

  // One record on a reader shared with an enclosing record.
  Standard_EXPORT static Handle(Geom_Surface) ReadSurface(GeomTools_RecordReader& R);

  // Policy that fits GeomTools_GenSet to surfaces by supplying its texts and its record functions.
  // It has to be complete before mySet is declared, because that member instantiates the template.
  struct Traits
  {
    using Geometry                                  = Geom_Surface;
    static constexpr const char*      Header        = "Surfaces";
    static constexpr const char*      WrongHeader   = "Not a surface table";
    static constexpr const char*      Title         = "Surfaces";
    static constexpr const char*      DumpTitle     = " surfaces ";
    static constexpr Standard_Boolean NullAdded     = Standard_True;
    static void Print(const Handle(Geom_Surface)& S, Standard_OStream& OS, const Standard_Boolean compact)
    {
      PrintSurface(S, OS, compact);
    }
    // The returned stream reference can be dropped, because the caller holds the same stream and
    // finds any failure state on it.
    static void Read(Standard_IStream& IS, Handle(Geom_Surface)& S) { ReadSurface(IS, S); }
  };

private:
  // Sole state of the class: the non-static members forward to it, and the static record functions
  // work without it.
  GeomTools_GenSet<Traits> mySet;
};

#endif
