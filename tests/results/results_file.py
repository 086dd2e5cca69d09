"""Results files as the program writes them, for the tests of the exports."""


def record(name, class_name, grade, kind):
    """One 38-byte record: name and class in code page 437, the code of the grade and kind."""
    name_bytes, class_bytes = name.encode("cp437"), class_name.encode("cp437")
    return (bytes([len(name_bytes)]) + name_bytes.ljust(32, b"\0") + bytes([len(class_bytes)])
            + class_bytes.ljust(3, b"\0") + bytes([grade + 21 * kind]))


def results_file(path, pupils):
    """pupils: (class, name, grade, kind) in the order they were recorded."""
    with open(path, "wb") as results:
        results.write(b"".join(record(name, cls, grade, kind) for cls, name, grade, kind in pupils))


def teacher_order(row):
    """The teacher module's order of (class, name, ...) rows: the class padded with blanks to 3
    characters, then the name, on their codes."""
    return row[0].encode("cp437").ljust(3, b" ") + row[1].encode("cp437")
