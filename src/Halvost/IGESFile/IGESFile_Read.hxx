// Reading an IGES file into an IGES model.
//
// The file is cut into its records (start S, global G, directory D,
// parameter P, terminate T), the global and parameter areas into parameter
// tokens and the directory entries into their fields; the results are
// handed to an IGESData_IGESReaderData, from which an IGESData_IGESReaderTool
// builds the entities of the model.
//
// Results: 0 when the file was read (its problems are in the checks of the
// model: the global check for the file as a whole, the check of each entity
// for what concerns that entity); -1 when there is nothing to read: an empty
// or null file name, a file that cannot be opened, a first record that is
// not an IGES record, or a file with neither a global nor a directory
// record.  On -1 the entities and the header of the model are left as they
// were and the messages of the attempt are appended to its global check.
// 1 when the memory ran out (a request of the kernel's allocator refused on
// the way counts, even where the reading went on without it): the storage
// of the reading is released, a model that had no entity is left without
// any, its global check ends with a fail "IGES file reading : Out of
// memory: N bytes asked" (N the size refused, left out when it is not
// known), and errno is ENOMEM.  The next reading starts afresh.
//
// Any bytes at all give one of these results: nothing read from the file is
// trusted for a size, an index or a count before it is checked, and all the
// storage of a reading is released when it ends.
//
// The lexer keeps its working storage in process-wide state that each
// reading sets up anew and releases: only one file is read at a time, and a
// reading started while another one runs is refused with -1.
//
// The scrambled variant (IGESFile_ReadFNES, or theModeFnes true) reads the
// records written by the writer's scrambled modes: a record whose first byte
// has its high bit set is unscrambled first; other records are read as they
// are.
#ifndef IGESFile_Read_HeaderFile
#define IGESFile_Read_HeaderFile

#include <IGESData_FileRecognizer.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_Protocol.hxx>

// Reads the file theName into theModel with theProtocol (plain records).
Standard_EXPORT Standard_Integer IGESFile_Read(const Standard_CString            theName,
                                               const Handle(IGESData_IGESModel)& theModel,
                                               const Handle(IGESData_Protocol)&  theProtocol);

// The same for the scrambled variant of the file.
Standard_EXPORT Standard_Integer IGESFile_ReadFNES(const Standard_CString            theName,
                                                   const Handle(IGESData_IGESModel)& theModel,
                                                   const Handle(IGESData_Protocol)&  theProtocol);

// The full form: theRecognizer (may be null) is asked first for the class of
// each entity; theModeFnes selects the scrambled variant.
Standard_EXPORT Standard_Integer IGESFile_Read(const Standard_CString                 theName,
                                               const Handle(IGESData_IGESModel)&      theModel,
                                               const Handle(IGESData_Protocol)&       theProtocol,
                                               const Handle(IGESData_FileRecognizer)& theRecognizer,
                                               const Standard_Boolean                 theModeFnes = Standard_False);

#endif
